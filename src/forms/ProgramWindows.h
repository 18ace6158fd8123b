// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/data/DataButtons.h"
#include "forms/data/Pv_dated.h"
#include "forms/graph/Pv_Graph.h"
#include "forms/hexer/Pv_Hexer.h"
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

// Every window of the program beside the main panel and the common dialogs, made once at
// start-up and hooked into the panel's buttons and menu items; the program and the tests that
// drive the whole program make them through this one place.
class TProgramWindows {
 public:
  TProgramWindows(Session& session, CommonDialogs& dialogs, SessionEvents& events,
                  TCalPanel& panel);
  TProgramWindows(const TProgramWindows&) = delete;
  TProgramWindows& operator=(const TProgramWindows&) = delete;

 private:
  // The limits dialog (shared by Integ, Sum, Zero and the histogram) and the derivative dialog.
  TInBox3 inBox3_;
  TDerivBox derivBox_;
  TNumericButtons numeric_;
  TConvPanel convPanel_;
  TLinOps linOps_;
  TGraphPanel graphPanel_;
  TDataEdit dataEdit_;
  TRootPanel roots_;
  THexPan hexer_;
  // Made after the commands whose buttons it enables.
  std::unique_ptr<TDataButtons> dataButtons_;
};

}  // namespace pentro
