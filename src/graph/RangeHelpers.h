// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include "base/Poll.h"
#include "base/Real80.h"
#include "numeric/RealFunction.h"

// Helpers for choosing the range of a graph: round numbers, rounded ranges, and the values a
// function takes over an x range.
namespace pentro {

// A round number near x: 0 for 0; otherwise |x| = m * 10^k with 1 <= m < 10 goes to the nearest
// of 12, 10, 8, 6, 5, 4, 3, 2.5, 2, 1.5, 1.2, 1, 0.8 (coarse: 10, 5, 2, 1, 0.8) times 10^k
// below m (up false) or at or above it (up true), a millionth of m counting as equal; the sign
// stays, so "up" is away from zero. NiceNumber(true, false, 7.2) = 8.
Real80 NiceNumber(bool up, bool coarse, Real80 x);

// Widens lo .. hi (lo < hi) to round limits: a linear range keeps the limit of larger magnitude
// round and the span round (0.3 .. 7.2 gives 0 .. 8); a logarithmic range over more than about a
// decade gets coarse round limits outward. A logarithmic lower limit stays positive.
void RoundRange(Real80& lo, Real80& hi, bool log);

// The values found by FindFunctionRange.
struct FunctionRange {
  bool found = false;  // at least one sample computed
  Real80 min = 0;
  Real80 max = 0;
};

// A uniform random number in (0, 1) (in the program: a draw of the expression language's
// generator, which the draws advance).
using UniformDraw = std::function<Real80()>;

// Samples f at both limits and at one random point in each of 51 equal parts of lo .. hi (of
// ln lo .. ln hi when log is set, f then taken at the exponential of the sample), the point
// within its part drawn by uniform. Samples where f fails or exceeds 1E1000 in magnitude are
// left out. progress (may be empty) is called before every evaluation. Error 41 on a logarithmic
// range with a limit that is not positive.
FunctionRange FindFunctionRange(const RealFunction& f, bool log, Real80 lo, Real80 hi,
                                const UniformDraw& uniform, const PollCallback& progress = {});

}  // namespace pentro
