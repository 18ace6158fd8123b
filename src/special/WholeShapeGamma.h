// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Real80.h"
#include "numlib/ExtendedPair.h"

namespace pentro {

// Whole shapes from 1 to this one have the finite sum of the upper incomplete gamma function, for
// x up to kWholeShapeXLimit, beyond which e^-x leaves the normal range.
inline constexpr Real80 kWholeShapeLargest = 29;
inline constexpr Real80 kWholeShapeXLimit = 11000;
// P = 1 - Q of the finite sum keeps its digits down to this P: the rounding of Q, below 2^-86,
// is still below 2^-74 of it.
inline constexpr Real80 kWholeShapeSmallestLower = 0x1p-12L;

// True for a whole shape that has the finite sum.
bool HasWholeShapeSum(Real80 n);

// Q(n, x) = e^-x times the sum of x^k / k! for k < n, for a whole shape 1 <= n <= 29 and
// 0 < x <= 11000, as a pair within about 2^-86 of its value, so that 1 - Q is as close.
ExtendedPair WholeShapeUpper(Real80 n, Real80 x);
// The same with e^-x given as a pair (ExpPair of -x), for a caller that needs it too.
ExtendedPair WholeShapeUpper(Real80 n, Real80 x, ExtendedPair expNegX);

// Half-whole shapes n + 1/2 from 1/2 to this one have the finite sum with erfc(sqrt x).
inline constexpr Real80 kHalfShapeLargest = 17.5L;

// True for a half-whole shape that has the finite sum.
bool HasHalfShapeSum(Real80 a);

// Q(n + 1/2, x) = erfc(sqrt x) + e^-x sqrt x (2/sqrt pi) times the sum of (2x)^k / (1 3 ... (2k +
// 1)) for k < n, for a half-whole shape 1/2 <= a <= 17.5 and 0 < x <= 11000: the sum as a pair,
// erfc(sqrt x) to the Gaussian tail's accuracy.
Real80 HalfShapeUpper(Real80 a, Real80 x);

}  // namespace pentro
