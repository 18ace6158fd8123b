// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Real80.h"
#include "special/DistributionCode.h"
#include "special/SpecialFunctions.h"

namespace pentro {

// The distribution function of token code 96..139 at x with the parameters p1, p2 (p2 is ignored
// by the functions of one parameter). Arguments outside a function's domain throw Arg_Exception;
// an inverse whose equation has no solution in reach throws ArithmeticFault.
Real80 Distribution(SpecialFunctions& sf, int code, Real80 x, Real80 p1, Real80 p2);

// The distribution function of a code as a plain function of the engine (a SpecialFunctions*)
// and its three arguments, as Distribution computes it; null for other codes.
using DistributionEntry = Real80 (*)(void* sf, Real80 x, Real80 p1, Real80 p2);
DistributionEntry DistributionEntryOf(int code);

// True for the codes of the distribution functions.
bool IsDistributionCode(int code);

// The number of arguments of a distribution function: 3 for the Gaussian, Snedecor, binomial and
// beta functions, 2 for the others.
int DistributionArity(int code);

}  // namespace pentro
