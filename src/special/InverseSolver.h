// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <utility>

#include "base/Exceptions.h"
#include "base/Real80.h"
#include "special/DistributionMemos.h"
#include "special/SpecialFunctions.h"
#include "special/Tails.h"

namespace pentro {

// Convergence tolerance of the inverse distributions.
inline constexpr Real80 kInverseTolerance = 1.0E-18L;
// More Newton or bisection steps than any bracket of extended values can need.
inline constexpr int kMaxSolverSteps = 100000;
// More widening steps than it takes to run from 1 to either end of the extended range.
inline constexpr int kMaxWideningSteps = 40000;

// Finds a root of f in the bracket [x1, x2], where f(x1) = f1 and f(x2) = f2, starting from x:
// Newton steps, replaced by bisection where they would leave the bracket or not halve the step.
// f(x, slope) returns the value and sets slope to the derivative. Stops when a step is below
// tol (|x| + floor). A bracket without a sign change is an arithmetic fault.
template <class F>
Real80 SafeNewton(SpecialFunctions& sf, F&& f, Real80 x, Real80 x1, Real80 f1, Real80 x2, Real80 f2,
                  Real80 tol, Real80 floor) {
  if ((f1 > 0 && f2 > 0) || (f1 < 0 && f2 < 0)) throw ArithmeticFault();
  if (f1 > 0) {
    std::swap(x1, x2);
    std::swap(f1, f2);
  }
  Real80 xl = x1;
  Real80 xh = x2;
  Real80 dx = std::fabs(x2 - x1);
  Real80 dxold = dx;
  if ((x - xl) * (x - xh) > 0) x = (xl + xh) / 2;
  Real80 slope = 0;
  Real80 value = f(x, slope);
  for (int step = 0;; ++step) {
    // An exact root needs no step, and its slope may be 0.
    if (value == 0) break;
    if (step > kMaxSolverSteps) throw ArithmeticFault();
    sf.Tick();
    dxold = dx;
    const Real80 high = (x - xh) * slope - value;
    const Real80 low = (x - xl) * slope - value;
    const bool leaves = (high > 0 && low > 0) || (high < 0 && low < 0);
    if (leaves || std::fabs(2 * value) > std::fabs(dxold * slope)) {
      dx = (xh - xl) / 2;
      x = xl + dx;
      if (x == xl) break;
    } else {
      dx = value / slope;
      const Real80 previous = x;
      x -= dx;
      if (x == previous) break;
    }
    if (std::fabs(dx) < tol * (std::fabs(x) + floor)) break;
    value = f(x, slope);
    if (value < 0) {
      xl = x;
    } else {
      xh = x;
    }
  }
  return x;
}

// A distribution function to invert over its variable: both tails at a point, the slope of the
// lower tail, and the initial bracket and its widening steps.
class InverseProblem {
 public:
  virtual ~InverseProblem() = default;
  // The two tails at x; the lower one increases with x.
  virtual Tails At(Real80 x) = 0;
  // The derivative of the lower tail at x, given the tails there.
  virtual Real80 Slope(Real80 x, const Tails& at) = 0;
  // The first bracket [x1, x2] and start x for the lower-tail probability p.
  virtual void StartBracket(Real80 p, Real80& x1, Real80& x2, Real80& x) = 0;
  // The next upper end when the root lies above x2, and the next lower end below x1.
  virtual Real80 WidenUp(Real80 x2) = 0;
  virtual Real80 WidenDown(Real80 x1) = 0;
  // The second derivative of the lower tail at x over its first, for Halley's steps (0: Newton's).
  virtual Real80 Curvature(Real80 x) {
    (void)x;
    return 0;
  }
  // The upper end of the variable's range, where the lower tail reaches 1.
  virtual Real80 UpperEnd() { return HUGE_VALL; }
  // A close first guess of the root for the tails `lower` and `upper` (a few digits), from which
  // Newton's steps settle without a bracket; false where the problem has none.
  virtual bool Start(Real80 lower, Real80 upper, Real80& x) {
    (void)lower;
    (void)upper;
    (void)x;
    return false;
  }
  // The logarithm of the lower tail at x as a pair, where it can be found to better than the
  // rounding of the tail itself; false elsewhere. An inverse whose variable grows like a high
  // power of the probability (a gamma or beta shape far below 1) needs it for its last digits.
  virtual bool LnLower(Real80 x, ExtendedPair& ln) {
    (void)x;
    (void)ln;
    return false;
  }
};

// The variable at which the lower tail is `lower` and the upper tail `upper` (the two summing to 1,
// the smaller given to full accuracy). The equation is solved on the smaller tail, so that a tail
// probability far below the rounding of 1 keeps its digits. Where the problem gives a first guess,
// Newton's steps from it come close to the root; otherwise, or where they do not settle, a bracket
// is searched: memo (keyed by key1, key2) gives the bracket and start when the keys repeat; it is
// valid again only when the solution succeeded.
// floor is the floor of the stopping test (0: relative to the variable). The memo only shortens
// the search: the last steps start from the solution rounded to 24 bits and run until the step
// vanishes, so the result does not depend on what was solved before.
Real80 SolveInverse(SpecialFunctions& sf, InverseMemo& memo, Real80 key1, Real80 key2,
                    InverseProblem& problem, Real80 lower, Real80 upper, Real80 floor);

// The slope of the lower tail by the forward difference over h, on the side that is solved.
Real80 ForwardDifference(InverseProblem& problem, Real80 x, const Tails& at, Real80 h);

}  // namespace pentro
