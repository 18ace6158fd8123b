// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/ConvertCommand.h"

#include "base/Exceptions.h"
#include "expr/Evaluator.h"
#include "numlib/FpFlags.h"
#include "units/UnitConversion.h"

namespace pentro {

Real80 ConvertLastResult(Calculator& calc, int category, int from, int to) {
  const CalcState& state = calc.State();
  const int last = state.lastStored;
  if (last == 0 || !state.IsDefined(last)) throw Error(ErrorCode::UndefinedVariable);
  Real80 converted = 0;
  try {
    converted = FpGuarded([&] { return ConvertUnit(category, from, to, state.Value(last)); });
    // The converted value is a computed result: the limits of results apply to it.
    converted = ApplyResultLimits(converted);
  } catch (const ArithmeticFault&) {
    throw Error(ErrorCode::ResultOutOfRange);
  }
  calc.StoreValueAsResult(last, converted);
  return converted;
}

}  // namespace pentro
