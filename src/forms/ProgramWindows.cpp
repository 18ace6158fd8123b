// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/ProgramWindows.h"

#include "forms/CommonDialogs.h"
#include "forms/Placement.h"
#include "forms/SessionEvents.h"
#include "forms/kit/LineBusy.h"
#include "forms/panel/Pv_Main.h"
#include "session/Session.h"
#include "state/PanelState.h"

#include <QAction>
#include <QCoreApplication>
#include <QToolButton>

#include <functional>
#include <utility>

namespace pentro {

namespace {

// Enables a menu item of the panel and makes it show a window, made at the first time.
void Opens(TCalPanel& panel, PanelMenuItem item, std::function<QWidget&()> window) {
  QAction* action = panel.MenuItem(item);
  action->setEnabled(true);
  // The action is also the context object, so the connection and the stored function go away with
  // it. The function runs at each trigger, which puts off making the window until the first one.
  QObject::connect(action, &QAction::triggered, action, [window = std::move(window)] {
    QWidget& shown = window();
    shown.show();
    // show() does nothing for a window that is already visible, so raising and activating bring
    // forward one that is open behind others.
    shown.raise();
    shown.activateWindow();
  });
}

}  // namespace

// Brings a newly made window in line with the menu bar setting as it is at that moment, which may
// have changed since the program started.
template <typename Panel>
std::unique_ptr<Panel> TProgramWindows::CaughtUp(std::unique_ptr<Panel> made) const {
  made->CatchUp(session_.Settings().MenuBar);
  return made;
}

// The makers of the later windows keep this object and the constructor's arguments by reference
// and run long after it returns. So this object must stay at its address, and the arguments must
// outlive it.
TProgramWindows::TProgramWindows(Session& session, CommonDialogs& dialogs, SessionEvents& events,
                                 TCalPanel& panel)
    : session_(session),
      inBox3_(BusyFieldReader(session.Calc(), dialogs.busyBee), dialogs.errBox),
      derivBox_(BusyFieldReader(session.Calc(), dialogs.busyBee), dialogs.errBox),
      numeric_(session, dialogs, panel, inBox3_, derivBox_),
      graphPanel_(session, dialogs, events, panel),
      convPanel_([&session, &panel] { return std::make_unique<TConvPanel>(session, panel); }),
      linOps_([this, &session, &dialogs, &events, &panel] {
        return CaughtUp(std::make_unique<TLinOps>(session, dialogs, events, panel));
      }),
      dataEdit_([this, &session, &dialogs, &events, &panel] {
        return CaughtUp(std::make_unique<TDataEdit>(session, dialogs, events, panel));
      }),
      roots_([this, &session, &dialogs, &events, &panel] {
        return CaughtUp(std::make_unique<TRootPanel>(session, dialogs, events, panel));
      }),
      hexer_([this, &session, &dialogs, &events, &panel] {
        return CaughtUp(std::make_unique<THexPan>(session.Records().hex, session.Settings(),
                                                  dialogs, events, panel));
      }) {
  PanelHooks& hooks = panel;
  // The four numeric buttons share one handler and differ only in the operation captured by value
  // for each.
  for (const auto& [button, op] : {std::pair{PanelOperation::Integ, NumericOperation::Integral},
                                   std::pair{PanelOperation::Deriv, NumericOperation::Derivative},
                                   std::pair{PanelOperation::Sum, NumericOperation::Sum},
                                   std::pair{PanelOperation::Zero, NumericOperation::Zero}})
    hooks.SetOperationCommand(button, [this, op = op] { numeric_.xNumericClick(op); });
  // "Co&nvert": the unit conversion of the last result.
  hooks.SetConvertCommand([this] { convPanel_.Get().xConvertClick(); });

  QAction* linearItem = panel.MenuItem(PanelMenuItem::LinearAlgebra);
  linearItem->setEnabled(true);
  // Not done through Opens, because this window is shown by its own ShowPanel.
  QObject::connect(linearItem, &QAction::triggered, linearItem,
                   [this] { linOps_.Get().ShowPanel(); });
  graphPanel_.Install();
  // The same box that numeric_ was given, so both work with one instance.
  graphPanel_.SetLimitsBox(inBox3_);

  hooks.SetOperationCommand(PanelOperation::Data, [this] { dataEdit_.Get().ShowEditor(); });
  hooks.SetHint(panel.OperationButton(static_cast<int>(PanelOperation::Data)),
                QCoreApplication::translate("TProgramWindows", "Edit Data Points"));
  // The menu belongs to the data editor, so the first click on Eval makes the editor too, without
  // showing it here.
  hooks.SetOperationCommand(PanelOperation::Eval, [this, &panel] {
    PopupAt(dataEdit_.Get().EvalMenu(),
            panel.OperationButton(static_cast<int>(PanelOperation::Eval)));
  });
  dataButtons_ = std::make_unique<TDataButtons>(session, dialogs, events, hooks);

  // The return type must be spelled out: a lambda without it would return the window by value, and
  // a QWidget cannot be copied.
  Opens(panel, PanelMenuItem::PolynomialRoots, [this]() -> QWidget& { return roots_.Get(); });
  Opens(panel, PanelMenuItem::ComputerMath, [this]() -> QWidget& { return hexer_.Get(); });
}

// Makes at once the windows that otherwise wait for their first use; later calls of Get find them
// ready.
void TProgramWindows::MakeAll() {
  convPanel_.Get();
  linOps_.Get();
  dataEdit_.Get();
  roots_.Get();
  hexer_.Get();
}

}  // namespace pentro
