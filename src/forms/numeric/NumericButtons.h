// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "numeric/NumericInput.h"

namespace pentro {

class PanelHooks;
class Session;
class TDerivBox;
class TInBox3;
struct CommonDialogs;

// The command of the Integ, Deriv, Sum and Zero buttons of the main panel: the current line
// becomes the function of t, the operation's dialog asks for its values (kept in the settings
// record), and the result, computed under the busy indicator, goes into t.
class TNumericButtons {
 public:
  TNumericButtons(Session& session, CommonDialogs& dialogs, PanelHooks& hooks, TInBox3& limitsBox,
                  TDerivBox& derivBox);

  // Runs the operation of a button. Errors pass on to the caller (the panel's guard shows them);
  // an interruption passes on as SilentAbort; a cancelled dialog ends it quietly. Nothing is
  // stored unless the computation ends normally.
  void xNumericClick(NumericOperation op);

 private:
  // Asks for the operation's values; false when the dialog was cancelled.
  bool AskValues(NumericOperation op, std::array<Real80, 3>& values);

  Session& session_;
  CommonDialogs& dialogs_;
  PanelHooks& hooks_;
  TInBox3& limitsBox_;
  TDerivBox& derivBox_;
};

}  // namespace pentro
