#include "app/GuardedApplication.h"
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

#include <QCommandLineParser>
#include <QFileInfo>
#include <QLocale>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

// The status file named on the command line, or the default one. --help and --version print
// and end the program here.
QString StatusPathFromCommandLine(const QCoreApplication& app) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Pentrovane, a scientific calculator."));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addPositionalArgument(
      QStringLiteral("FILE"),
      QStringLiteral("A status file (.pnv) to open instead of the default one; the work is "
                     "saved back to it at exit."),
      QStringLiteral("[FILE]"));
  parser.process(app);
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) {
    std::fputs("pentrovane: one status file at most\n", stderr);
    std::exit(1);
  }
  return files.isEmpty() ? pentro::TCalPanel::DefaultStatusPath()
                         : QFileInfo(files.front()).absoluteFilePath();
}

}  // namespace

// The desktop program. Start-up: title and version, the command line, the help pages, the
// sounds, the fonts, the splash, the windows, the status file of the last run (or the one named
// on the command line); then the event loop. Shutdown runs in reverse order of construction:
// the windows, the fonts, then the help pages.
int main(int argc, char* argv[]) {
  // A file size limit makes a save fail with its message instead of ending the program.
  std::signal(SIGXFSZ, SIG_IGN);
  pentro::GuardedApplication app(argc, argv);
  // The system's language chooses the windows' texts; English without a translation.
  pentro::InstallTranslations(app, QLocale::system());
  QApplication::setApplicationName(QString::fromLatin1(pentro::kAppTitle));
  QApplication::setApplicationVersion(QString::fromLatin1(pentro::kVersionText));
  QGuiApplication::setDesktopFileName(QStringLiteral("org.pentrovane.Pentrovane"));
  QApplication::setWindowIcon(pentro::ProgramIcon());
  const QString statusPath = StatusPathFromCommandLine(app);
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
  const int status = QApplication::exec();
  // The windows go next; nothing may be reported through them any more.
  app.SetReporter(nullptr);
  return status;
}
