// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Poll.h"
#include "base/Real80.h"
#include "numeric/RealFunction.h"

// The numerical methods on a function f(t): integral, indexed sum, zero and derivative. Each
// calls poll before every evaluation of f (poll may throw SilentAbort, which passes through),
// lets the catalogue errors of f pass through, and reports a floating-point failure of its own
// arithmetic as ArithmeticFault. Nothing is kept between calls.
namespace pentro {

// Most Romberg levels (19 halvings of the first 3 panels); the last level is returned as it is.
inline constexpr int kRombergLevels = 20;
// First level whose estimate may be accepted: early levels see so few samples that they can
// agree by chance (a periodic f sampled at its zeros).
inline constexpr int kRombergFirstTest = 4;
// First level at which an error estimate that shrinks too little ends the trapezoids ...
inline constexpr int kRombergFirstHandOff = 5;
// ... and the least shrinking of the error estimate from one level to the next that keeps them.
inline constexpr Real80 kRombergShrink = 8;
// Size of Ridders' tableau: at most this many step sizes, two evaluations each.
inline constexpr int kRidderSteps = 10;
// Further tableaux, each from a smaller first step, when one ends without settling.
inline constexpr int kRidderRestarts = 8;

// Integral of f from a to b with the accuracy eps, relative to |result| + 1: Romberg's
// trapezoids halved and extrapolated while they settle; then the double-exponential rule, which
// never evaluates the ends (also the first rule when f cannot be computed at an end); then
// adaptive Gauss-Kronrod pieces. Error 22 when eps <= 0 or when the rounding of f alone exceeds
// the accuracy; Error 24 when the integral does not converge (a pole inside, an end where f
// grows too fast) or the pieces cannot meet the accuracy (see AdaptiveIntegral).
Real80 RombergIntegral(const RealFunction& f, const PollCallback& poll, Real80 a, Real80 b,
                       Real80 eps);

// Sum of f(t) for t = t1, t1 + h, ... over every whole step that fits between t1 and t2, the
// argument accumulated by adding h; 0 when t2 lies behind t1; Error 42 for a step of 0 or a
// number of steps that the accumulation cannot reach.
Real80 IndexedSum(const RealFunction& f, const PollCallback& poll, Real80 t1, Real80 t2, Real80 h);

// A zero of f between x1 and x2 by bisection to the relative accuracy eps; Error 22 unless
// eps > 0, Error 23 when f has the same sign at both ends, Error 42 for an end that is not finite,
// Error 24 when the bracket narrows onto a pole (|f| grows as it shrinks), where f has no zero.
Real80 BisectZero(const RealFunction& f, const PollCallback& poll, Real80 x1, Real80 x2,
                  Real80 eps);

// f'(x) by Ridders' extrapolation of central differences, starting with the step h relative to
// the size of x, and from smaller steps when the extrapolation does not settle or the
// derivatives from the right and from the left of x disagree; Error 42 unless h > 0, Error 24
// when no tableau settles with both sides agreeing (a bend at x, as of abs t at 0).
Real80 RidderDerivative(const RealFunction& f, const PollCallback& poll, Real80 x, Real80 h);

}  // namespace pentro
