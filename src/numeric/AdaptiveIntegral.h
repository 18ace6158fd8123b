// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Real80.h"
#include "numeric/MethodEvaluator.h"

namespace pentro {

// Most evaluations of f that the subdivision makes (about three seconds of a typical line).
inline constexpr long long kAdaptiveEvaluations = 1LL << 23;

// Integral of f from a to b to the accuracy eps (error at most eps (|result| + 1), as the
// Romberg test measures it) by global adaptive subdivision with the Gauss-Kronrod rule: the
// piece with the largest error estimate is halved until the estimates, with the rounding of
// the samples added, meet the accuracy. Error 22 when the rounding of f's values and
// abscissas alone exceeds the accuracy; Error 24 when the integral does not converge (the
// integral of |f| gathers in narrow pieces around a point, as at a pole), when the pieces would
// need more evaluations than kAdaptiveEvaluations, or when halving no longer gives new
// abscissas. Polls through eval.
Real80 AdaptiveIntegral(MethodEvaluator& eval, Real80 a, Real80 b, Real80 eps);

}  // namespace pentro
