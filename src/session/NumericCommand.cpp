// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/NumericCommand.h"

#include "expr/TokenTable.h"
#include "session/FunctionOfT.h"

namespace pentro {

// ComputeNumeric evaluates the prepared function through calc, so t receives the result only after
// it returns; an exception skips the store.
Real80 RunNumericCommand(Calculator& calc, NumericOperation op, const std::array<Real80, 3>& values,
                         const PollCallback& poll) {
  const Real80 result = ComputeNumeric(op, FunctionOfT(calc), poll, values);
  calc.StoreValueAsResult(tok::kT, result);
  return result;
}

}  // namespace pentro
