#include "app/GuardedApplication.h"
#include "forms/CommonDialogs.h"
#include "forms/Placement.h"
#include "forms/Pv_about.h"
#include "forms/SessionEvents.h"
#include "forms/data/DataButtons.h"
#include "forms/data/Pv_dated.h"
#include "forms/graph/Pv_Graph.h"
#include "forms/hexer/Pv_Hexer.h"
#include "forms/linalg/Pv_LinOp.h"
#include "forms/numeric/NumericButtons.h"
#include "forms/numeric/Pv_InBx3.h"
#include "forms/numeric/Pv_inbx2.h"
#include "forms/panel/Pv_Main.h"
#include "forms/roots/Pv_Root.h"
#include "forms/units/Pv_uconv.h"
#include "platform/AppInfo.h"
#include "platform/Fonts.h"
#include "platform/HelpWindow.h"
#include "platform/HintStyle.h"
#include "platform/ProgramIcon.h"
#include "platform/Sound.h"
#include "session/Session.h"

#include <QAction>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QToolButton>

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
  pentro::PanelHooks& hooks = panel;

  // Integ, Deriv, Sum and Zero: the limits dialog (shared with the histogram) and the
  // derivative dialog.
  pentro::TInBox3 inBox3(session.Calc().FieldReader(), dialogs.errBox);
  pentro::TDerivBox derivBox(session.Calc().FieldReader(), dialogs.errBox);
  pentro::TNumericButtons numeric(session, dialogs, hooks, inBox3, derivBox);
  for (const auto& [button, op] :
       {std::pair{pentro::PanelOperation::Integ, pentro::NumericOperation::Integral},
        std::pair{pentro::PanelOperation::Deriv, pentro::NumericOperation::Derivative},
        std::pair{pentro::PanelOperation::Sum, pentro::NumericOperation::Sum},
        std::pair{pentro::PanelOperation::Zero, pentro::NumericOperation::Zero}})
    hooks.SetOperationCommand(button, [&numeric, op = op] { numeric.xNumericClick(op); });

  // "Co&nvert": the unit conversion of the last result.
  pentro::TConvPanel convPanel(session, hooks);
  hooks.SetConvertCommand([&convPanel] { convPanel.xConvertClick(); });

  pentro::TLinOps linOps(session, dialogs, events, panel);
  QAction* linearItem = panel.MenuItem(pentro::PanelMenuItem::LinearAlgebra);
  linearItem->setEnabled(true);
  QObject::connect(linearItem, &QAction::triggered, &linOps, &pentro::TLinOps::ShowPanel);
  pentro::TGraphPanel graphPanel(session, dialogs, events, panel);
  graphPanel.Install();
  graphPanel.SetLimitsBox(inBox3);

  pentro::TDataEdit dataEdit(session, dialogs, events, panel);
  panel.SetOperationCommand(pentro::PanelOperation::Data, [&dataEdit] { dataEdit.ShowEditor(); });
  panel.SetHint(panel.OperationButton(static_cast<int>(pentro::PanelOperation::Data)),
                QStringLiteral("Edit Data Points"));
  panel.SetOperationCommand(pentro::PanelOperation::Eval, [&dataEdit, &panel] {
    pentro::PopupAt(dataEdit.EvalMenu(),
                    panel.OperationButton(static_cast<int>(pentro::PanelOperation::Eval)));
  });
  // Param, and the states and captions of the statistics buttons; installed after the commands
  // they enable.
  pentro::TDataButtons dataButtons(session, dialogs, events, hooks);

  // The polynomial-roots and computer-math panels, opened from their menu items.
  const auto opens = [&panel](pentro::PanelMenuItem item, QWidget& window) {
    QAction* action = panel.MenuItem(item);
    action->setEnabled(true);
    QObject::connect(action, &QAction::triggered, &window, [&window] {
      window.show();
      window.raise();
      window.activateWindow();
    });
  };
  pentro::TRootPanel roots(session, dialogs, events, panel);
  opens(pentro::PanelMenuItem::PolynomialRoots, roots);
  pentro::THexPan hexer(session.Records().hex, session.Settings(), dialogs, events, panel);
  opens(pentro::PanelMenuItem::ComputerMath, hexer);

  panel.SetStatusPath(statusPath);
  panel.LoadStatus(statusPath);
  panel.show();
  const int status = QApplication::exec();
  // The windows go next; nothing may be reported through them any more.
  app.SetReporter(nullptr);
  return status;
}
