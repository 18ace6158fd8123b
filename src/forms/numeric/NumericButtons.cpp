// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/numeric/NumericButtons.h"

#include "expr/TokenTable.h"
#include "forms/CommonDialogs.h"
#include "forms/PanelHooks.h"
#include "forms/kit/BusyScope.h"
#include "forms/kit/LineFunction.h"
#include "forms/numeric/Pv_InBx3.h"
#include "forms/numeric/Pv_inbx2.h"
#include "session/NumericCommand.h"
#include "session/Session.h"

#include <QCoreApplication>

namespace pentro {

// Runs one numeric operation from click to stored result. xNumericClick prepares the line, lets
// AskValues fill an array of three numbers through one of two modal dialogs, then passes that
// array to the numeric command and hands the result to the panel hooks. The settings records carry
// the entered values from one click to the next. The object keeps only references, so the session,
// dialogs and hooks must outlive it.
TNumericButtons::TNumericButtons(Session& session, CommonDialogs& dialogs, PanelHooks& hooks,
                                 TInBox3& limitsBox, TDerivBox& derivBox)
    : session_(session),
      dialogs_(dialogs),
      hooks_(hooks),
      limitsBox_(limitsBox),
      derivBox_(derivBox) {}

bool TNumericButtons::AskValues(NumericOperation op, std::array<Real80, 3>& values) {
  TPanelState& settings = session_.Settings();
  TDialogInput<3>* record = nullptr;
  switch (op) {
    case NumericOperation::Derivative: {
      if (!derivBox_.DerivInp(settings.DerivativeInput)) return false;
      // The derivative has two inputs, argument and step; the third slot is filled with 0 because
      // the command takes three values for each operation.
      values = {settings.DerivativeInput.Values[0], settings.DerivativeInput.Values[1], 0};
      return true;
    }
    case NumericOperation::Integral:
      record = &settings.IntegralInput;
      if (!limitsBox_.LimitsInp(
              *record, LimitsMode::Integral,
              QCoreApplication::translate("TNumericButtons", "Accuracy:"),
              QCoreApplication::translate("TNumericButtons", " Integral of Expression")))
        return false;
      break;
    case NumericOperation::Sum:
      record = &settings.SumInput;
      if (!limitsBox_.LimitsInp(
              *record, LimitsMode::Sum, QCoreApplication::translate("TNumericButtons", "Step:"),
              QCoreApplication::translate("TNumericButtons", " Sum of Expression")))
        return false;
      break;
    case NumericOperation::Zero:
      record = &settings.ZeroInput;
      if (!limitsBox_.LimitsInp(
              *record, LimitsMode::Zero,
              QCoreApplication::translate("TNumericButtons", "Accuracy:"),
              QCoreApplication::translate("TNumericButtons", " Zero of Expression")))
        return false;
      break;
  }
  // Still null only when op matched no case, since the derivative has already returned.
  if (record == nullptr) return false;
  values = record->Values;
  return true;
}

void TNumericButtons::xNumericClick(NumericOperation op) {
  Calculator& calc = session_.Calc();
  // Comes before the dialog, so an exception here ends the click before the user is asked for
  // anything.
  PrepareLineAsFunction(hooks_, calc);

  std::array<Real80, 3> values{};
  if (!AskValues(op, values)) return;

  // Created after the dialog has closed and kept to the end of the method; its destructor also
  // runs when the computation throws.
  const BusyScope busy(dialogs_.busyBee);
  const Real80 result = RunNumericCommand(calc, op, values, busy.Poll());
  hooks_.FlashLine();
  hooks_.StoreValueAsResult(tok::kT, true, result);
}

}  // namespace pentro
