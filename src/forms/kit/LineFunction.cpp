// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/kit/LineFunction.h"

#include "expr/Calculator.h"
#include "forms/PanelHooks.h"

namespace pentro {

void PrepareLineAsFunction(PanelHooks& hooks, Calculator& calc) {
  hooks.StoreEdit();
  EditText edit = calc.LoadEdit();
  // An error from StoreEdit or calc.LoadEdit lies outside the try, so it passes on without the
  // edit box being reloaded.
  try {
    calc.PrepareLineAsFunction(edit);
  } catch (...) {
    hooks.LoadEdit();
    throw;
  }
  hooks.LoadEdit();
}

}  // namespace pentro
