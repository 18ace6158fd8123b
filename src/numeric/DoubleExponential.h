// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Real80.h"
#include "numeric/MethodEvaluator.h"

// The double-exponential (tanh-sinh) rule: the integral over [a, b] as a sum over abscissas
// that crowd double-exponentially towards both ends, so that a singularity at an end (ln t,
// 1/sqr t, sqr(1-t^2)) costs no more than a smooth integrand. The ends themselves are never
// evaluated.
namespace pentro {

// Finest step of the rule in the transformed variable: 2^-kDoubleExponentialLevels.
inline constexpr int kDoubleExponentialLevels = 8;

// What the rule made of an integral.
struct DoubleExponentialEstimate {
  Real80 value = 0;
  // Error estimate of value: the change of the last halving of the step, the part of the sum
  // beyond the last abscissa used at each end, and the rounding of the samples.
  Real80 error = 0;
  // The estimate meets the accuracy asked.
  bool settled = false;
  // At an end, the samples grow (or do not shrink) as far as the abscissas can go: the
  // integral does not converge there, or too slowly for any rule on these numbers.
  bool endDiverges = false;
  // At an end where f grows, the integral between the nearest abscissa and the end, which no
  // rule on these numbers samples, alone exceeds the accuracy.
  bool endsUnreachable = false;
};

// The integral of f from a to b to the accuracy eps (error at most eps (|value| + 1)), the
// step halved until the estimate meets it, or until the estimates stop converging as they do
// when f is smooth inside the range (a bend, a jump, a pole or an oscillation inside): the
// estimate is then returned unsettled, for a rule that subdivides. Polls through eval.
DoubleExponentialEstimate DoubleExponentialIntegral(MethodEvaluator& eval, Real80 a, Real80 b,
                                                    Real80 eps);

}  // namespace pentro
