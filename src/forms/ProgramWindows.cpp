// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/ProgramWindows.h"

#include "forms/CommonDialogs.h"
#include "forms/Placement.h"
#include "forms/SessionEvents.h"
#include "forms/panel/Pv_Main.h"
#include "forms/kit/LineBusy.h"
#include "session/Session.h"

#include <QCoreApplication>
#include <QAction>
#include <QToolButton>

#include <utility>

namespace pentro {

namespace {

// Enables a menu item of the panel and makes it show a window.
void Opens(TCalPanel& panel, PanelMenuItem item, QWidget& window) {
  QAction* action = panel.MenuItem(item);
  action->setEnabled(true);
  QObject::connect(action, &QAction::triggered, &window, [&window] {
    window.show();
    window.raise();
    window.activateWindow();
  });
}

}  // namespace

TProgramWindows::TProgramWindows(Session& session, CommonDialogs& dialogs, SessionEvents& events,
                                 TCalPanel& panel)
    : inBox3_(BusyFieldReader(session.Calc(), dialogs.busyBee), dialogs.errBox),
      derivBox_(BusyFieldReader(session.Calc(), dialogs.busyBee), dialogs.errBox),
      numeric_(session, dialogs, panel, inBox3_, derivBox_),
      convPanel_(session, panel),
      linOps_(session, dialogs, events, panel),
      graphPanel_(session, dialogs, events, panel),
      dataEdit_(session, dialogs, events, panel),
      roots_(session, dialogs, events, panel),
      hexer_(session.Records().hex, session.Settings(), dialogs, events, panel) {
  PanelHooks& hooks = panel;
  for (const auto& [button, op] : {std::pair{PanelOperation::Integ, NumericOperation::Integral},
                                   std::pair{PanelOperation::Deriv, NumericOperation::Derivative},
                                   std::pair{PanelOperation::Sum, NumericOperation::Sum},
                                   std::pair{PanelOperation::Zero, NumericOperation::Zero}})
    hooks.SetOperationCommand(button, [this, op = op] { numeric_.xNumericClick(op); });
  // "Co&nvert": the unit conversion of the last result.
  hooks.SetConvertCommand([this] { convPanel_.xConvertClick(); });

  QAction* linearItem = panel.MenuItem(PanelMenuItem::LinearAlgebra);
  linearItem->setEnabled(true);
  QObject::connect(linearItem, &QAction::triggered, &linOps_, &TLinOps::ShowPanel);
  graphPanel_.Install();
  graphPanel_.SetLimitsBox(inBox3_);

  hooks.SetOperationCommand(PanelOperation::Data, [this] { dataEdit_.ShowEditor(); });
  hooks.SetHint(panel.OperationButton(static_cast<int>(PanelOperation::Data)),
                QCoreApplication::translate("TProgramWindows", "Edit Data Points"));
  hooks.SetOperationCommand(PanelOperation::Eval, [this, &panel] {
    PopupAt(dataEdit_.EvalMenu(), panel.OperationButton(static_cast<int>(PanelOperation::Eval)));
  });
  dataButtons_ = std::make_unique<TDataButtons>(session, dialogs, events, hooks);

  Opens(panel, PanelMenuItem::PolynomialRoots, roots_);
  Opens(panel, PanelMenuItem::ComputerMath, hexer_);
}

}  // namespace pentro
