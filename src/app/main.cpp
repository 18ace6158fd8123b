#include "app/GuardedApplication.h"
#include "forms/CommonDialogs.h"
#include "forms/Pv_about.h"
#include "forms/SessionEvents.h"
#include "forms/graph/Pv_Graph.h"
#include "forms/linalg/Pv_LinOp.h"
#include "forms/panel/Pv_Main.h"
#include "platform/AppInfo.h"
#include "platform/Fonts.h"
#include "platform/HelpWindow.h"
#include "platform/HintStyle.h"
#include "platform/Sound.h"
#include "session/Session.h"

#include <csignal>

// The desktop program. Start-up: title and version, the help pages, the sounds, the fonts, the
// splash, the windows, the status file of the last run; then the event loop. Shutdown runs in
// reverse order of construction: the windows, the fonts, then the help pages.
int main(int argc, char* argv[]) {
  // A file size limit makes a save fail with its message instead of ending the program.
  std::signal(SIGXFSZ, SIG_IGN);
  pentro::GuardedApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromLatin1(pentro::kAppTitle));
  QApplication::setApplicationVersion(QString::fromLatin1(pentro::kVersionText));
  // The tooltip pause of the program.
  QApplication::setStyle(new pentro::HintStyle);
  // The program ends when the main panel agrees to close, not when its last window does.
  QApplication::setQuitOnLastWindowClosed(false);

  pentro::HelpWindow help;
  pentro::SoundBank sounds;
  pentro::FontRegistry fonts;
  pentro::TAboutBox about;
  about.ShowSplash();

  pentro::CommonDialogs dialogs(about);
  pentro::Session session;
  pentro::SessionEvents events;
  pentro::TCalPanel panel(session, events, dialogs, fonts.FontsLoaded());
  app.SetReporter([&dialogs](std::exception_ptr error) { dialogs.errBox.Display(error); });
  QObject::connect(&panel, &pentro::TCalPanel::exitAccepted, &app, &QCoreApplication::quit);

  pentro::TLinOps linOps(session, dialogs, events, panel);
  QAction* linearItem = panel.MenuItem(pentro::PanelMenuItem::LinearAlgebra);
  linearItem->setEnabled(true);
  QObject::connect(linearItem, &QAction::triggered, &linOps, &pentro::TLinOps::ShowPanel);
  pentro::TGraphPanel graphPanel(session, dialogs, events, panel);
  graphPanel.Install();

  panel.LoadStatus(pentro::TCalPanel::DefaultStatusPath());
  panel.show();
  const int status = QApplication::exec();
  // The windows go next; nothing may be reported through them any more.
  app.SetReporter(nullptr);
  return status;
}
