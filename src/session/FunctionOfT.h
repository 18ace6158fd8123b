// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "expr/Calculator.h"
#include "numeric/RealFunction.h"

namespace pentro {

// The function of t that calc has prepared (PrepareLineAsFunction), as the numerical methods,
// the data fill and the graphs take it; it evaluates with EvalAtT on calc, which must outlive it.
RealFunction FunctionOfT(Calculator& calc);

}  // namespace pentro
