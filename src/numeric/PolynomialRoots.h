// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <span>

#include "base/Real80.h"

// Roots of polynomial equations of degree 1 to 4 with real coefficients: the closed forms, then
// each root polished by Newton's method on the polynomial itself, the smaller ones found anew
// after dividing out the larger (see Solve in the source). The solvers return r, the number of
// real roots: slots 0 .. r - 1 hold them, and each further pair of slots holds a complex
// conjugate pair as (re, im), meaning re +- i im with im >= 0. A zero leading coefficient is
// Error 43, a quartic whose resolvent gives no positive root Error 44, and a floating-point
// failure of the closed forms ArithmeticFault.
namespace pentro {

// Highest degree solved.
inline constexpr int kMaxRootDegree = 4;

// Coefficients c[k] of t^k, k = 0 .. 4.
using PolynomialCoefficients = std::array<Real80, kMaxRootDegree + 1>;
// The root slots.
using RootSlots = std::array<Real80, kMaxRootDegree>;

// Roots of c[n] t^n + ... + c[0] = 0; 0 and nothing written for n outside 1 .. 4.
int SolvePolynomial(int n, const PolynomialCoefficients& c, RootSlots& roots);

// a1 t + a0 = 0 into roots[0]; 1.
int SolveLinear(Real80 a1, Real80 a0, std::span<Real80> roots);
// a t^2 + b t + c = 0 into roots[0 .. 1]; 2 or 0.
int SolveQuadratic(Real80 a, Real80 b, Real80 c, std::span<Real80> roots);
// a3 t^3 + ... + a0 = 0 into roots[0 .. 2]; 3 or 1.
int SolveCubic(Real80 a3, Real80 a2, Real80 a1, Real80 a0, std::span<Real80> roots);
// a4 t^4 + ... + a0 = 0 into roots[0 .. 3]; 4, 2 or 0.
int SolveQuartic(Real80 a4, Real80 a3, Real80 a2, Real80 a1, Real80 a0, std::span<Real80> roots);

}  // namespace pentro
