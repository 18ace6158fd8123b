// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/data/DataButtons.h"
#include "forms/data/Pv_dated.h"
#include "forms/graph/Pv_Graph.h"
#include "forms/hexer/Pv_Hexer.h"
#include "forms/kit/LazyWindow.h"
#include "forms/linalg/Pv_LinOp.h"
#include "forms/numeric/NumericButtons.h"
#include "forms/numeric/Pv_InBx3.h"
#include "forms/numeric/Pv_inbx2.h"
#include "forms/roots/Pv_Root.h"
#include "forms/units/Pv_uconv.h"

#include <memory>

namespace pentro {

class Session;
class SessionEvents;
class TCalPanel;
struct CommonDialogs;

// Every window of the program beside the main panel and the common dialogs, hooked into the
// panel's buttons and menu items at start-up; the program and the tests that drive the whole
// program make them through this one place. The graph panel and the numeric dialogs, which the
// panel's operation buttons and the status file use, are made at start; the windows that a
// button or a menu item opens are made when first opened, the settings they read (their
// places among them) taken from the session then.
class TProgramWindows {
 public:
  TProgramWindows(Session& session, CommonDialogs& dialogs, SessionEvents& events,
                  TCalPanel& panel);
  TProgramWindows(const TProgramWindows&) = delete;
  TProgramWindows& operator=(const TProgramWindows&) = delete;

  // Makes now the windows still waiting for their first use, for whoever walks all the
  // program's windows.
  void MakeAll();

 private:
  // A tool panel made after the settings were loaded, brought to them.
  template <typename Panel>
  std::unique_ptr<Panel> CaughtUp(std::unique_ptr<Panel> made) const;

  Session& session_;
  // The limits dialog (shared by Integ, Sum, Zero and the histogram) and the derivative dialog.
  TInBox3 inBox3_;
  TDerivBox derivBox_;
  TNumericButtons numeric_;
  TGraphPanel graphPanel_;
  LazyWindow<TConvPanel> convPanel_;
  LazyWindow<TLinOps> linOps_;
  LazyWindow<TDataEdit> dataEdit_;
  LazyWindow<TRootPanel> roots_;
  LazyWindow<THexPan> hexer_;
  // Made after the commands whose buttons it enables.
  std::unique_ptr<TDataButtons> dataButtons_;
};

}  // namespace pentro
