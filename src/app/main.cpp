// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DesktopOptions.h"
#include "app/GuardedApplication.h"
#include "app/OutsideEnd.h"
#include "app/SingleInstance.h"
#include "forms/CommonDialogs.h"
#include "forms/ProgramWindows.h"
#include "forms/Pv_about.h"
#include "forms/SessionEvents.h"
#include "forms/kit/Translations.h"
#include "forms/panel/Pv_Main.h"
#include "platform/AppInfo.h"
#include "platform/Fonts.h"
#include "platform/HelpWindow.h"
#include "platform/HintStyle.h"
#include "platform/ProgramIcon.h"
#include "platform/Sound.h"
#include "session/Session.h"

#include <QFileInfo>
#include <QLocale>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

// Prints what the command line asks for when it is not a run, and ends the program; it needs
// no display, since no application object is made yet.
void EndUnlessRun(const pentro::DesktopOptions& options) {
  using Action = pentro::DesktopOptions::Action;
  switch (options.action) {
    case Action::Run:
      return;
    case Action::Help:
      std::fputs(pentro::kDesktopHelp, stdout);
      std::exit(0);
    case Action::HelpAll:
      std::fputs(pentro::kDesktopHelp, stdout);
      std::fputs(pentro::kDesktopQtHelp, stdout);
      std::exit(0);
    case Action::Version:
      std::printf("pentrovane %s\n", pentro::kVersionText);
      std::exit(0);
    case Action::Unusable:
      std::fprintf(stderr, "pentrovane: %s\n%s", options.problem.c_str(), pentro::kDesktopUsage);
      std::exit(2);
  }
}

}  // namespace

// The desktop program. Start-up: title and version, the command line, the help pages, the
// sounds, the fonts, the splash, the windows, the status file of the last run (or the one named
// on the command line); then the event loop. Shutdown runs in reverse order of construction:
// the windows, the fonts, then the help pages.
int main(int argc, char* argv[]) {
  const pentro::DesktopOptions options =
      pentro::ReadDesktopOptions({argv + 1, static_cast<std::size_t>(argc > 0 ? argc - 1 : 0)});
  EndUnlessRun(options);
  // A file size limit makes a save fail with its message instead of ending the program.
  std::signal(SIGXFSZ, SIG_IGN);
  pentro::GuardedApplication app(argc, argv);
  // The system's language chooses the windows' texts; English without a translation.
  pentro::InstallTranslations(app, QLocale::system());
  QApplication::setApplicationName(QString::fromLatin1(pentro::kAppTitle));
  QApplication::setApplicationVersion(QString::fromLatin1(pentro::kVersionText));
  QGuiApplication::setDesktopFileName(QStringLiteral("org.pentrovane.Pentrovane"));
  QApplication::setWindowIcon(pentro::ProgramIcon());
  const QString statusPath =
      options.file.empty() ? pentro::TCalPanel::DefaultStatusPath()
                           : QFileInfo(QString::fromLocal8Bit(options.file)).absoluteFilePath();
  // One window for one status file: a second start on it brings the first window up.
  pentro::SingleInstance instance(statusPath);
  if (const auto start = instance.Claim(); start != pentro::SingleInstance::Start::Owner) {
    if (start == pentro::SingleInstance::Start::InUse)
      pentro::SingleInstance::TellInUse(statusPath);
    return start == pentro::SingleInstance::Start::Raised ? 0 : 1;
  }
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
  // Every other window, hooked into the panel.
  pentro::TProgramWindows windows(session, dialogs, events, panel);

  panel.SetStatusPath(statusPath);
  panel.LoadStatus(statusPath);
  panel.show();
  pentro::OutsideEnd outsideEnd(panel, dialogs.busyBee);
  instance.Listen(panel);
  const int status = QApplication::exec();
  // The windows go next; nothing may be reported through them any more.
  app.SetReporter(nullptr);
  return status;
}
