// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <complex>
#include <span>

#include "base/Real80.h"

// Newton's method on a polynomial with real coefficients, to polish a root found another way.
// c[k] multiplies t^k; the leading coefficient c[n] is not 0.
namespace pentro {

// The relative backward error of z as a root: |P(z)| over the sum of |c[k] z^k|, by Horner's
// scheme (the same rounding for real and complex z, so that the two compare), without overflow
// for any z (through the reversed polynomial when |z| > 1).
Real80 RootResidual(std::span<const Real80> c, std::complex<Real80> z);

// The same for a real x with P(x) from compensated sums: tells apart approximations that plain
// Horner sees as equally good (the middle of a close pair of roots, and the roots themselves).
Real80 RealRootResidual(std::span<const Real80> c, Real80 x);

// Farthest, relative to the size of the root, that polishing moves an approximation: beyond it
// the approximation was no approximation of a root of its own, and Newton could land on another.
inline constexpr Real80 kPolishReach = 1E-3L;

// x after Newton steps on P while they shrink, keeping the iterate with the smallest residual
// (P evaluated with compensated sums, so that x comes to the last digit of its own); x itself
// when the steps would carry it further than reach times |x|.
Real80 PolishRealRoot(std::span<const Real80> c, Real80 x, Real80 reach = kPolishReach);

// The same in complex arithmetic, for one root of a conjugate pair.
std::complex<Real80> PolishComplexRoot(std::span<const Real80> c, std::complex<Real80> z,
                                       Real80 reach = kPolishReach);

}  // namespace pentro
