// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "base/Poll.h"
#include "base/Real80.h"
#include "expr/Calculator.h"
#include "numeric/NumericInput.h"

namespace pentro {

// Runs a numeric operation on the function of t that calc has prepared (PrepareLineAsFunction):
// the values are checked as the operation's dialog checks them, the method runs with poll before
// each evaluation, and the result goes into t as the last result. The values are those of
// ComputeNumeric. Every error (of the checks, of the method, of f) and SilentAbort passes on, and
// nothing is stored then.
Real80 RunNumericCommand(Calculator& calc, NumericOperation op, const std::array<Real80, 3>& values,
                         const PollCallback& poll);

}  // namespace pentro
