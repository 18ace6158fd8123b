// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Real80.h"
#include "numeric/MethodEvaluator.h"

// The 31-point Kronrod rule with its embedded 15-point Gauss rule on one piece of an integral,
// with an error estimate that does not trust what the samples cannot show.
namespace pentro {

// Evaluations of f for one piece.
inline constexpr int kKronrodPoints = 31;

// One piece [a, b] of an integral as the rule sees it.
struct KronrodPiece {
  Real80 a = 0;
  Real80 b = 0;
  // The Kronrod estimate of the integral over the piece (negative when b < a and f > 0).
  Real80 value = 0;
  // Estimated error of value from the rule itself; 0 when it lies below the rounding.
  Real80 truncation = 0;
  // Square of the estimated rounding of value: the sum of the weighted samples, and the
  // abscissas rounded to the numbers near them.
  Real80 noise2 = 0;
  // The integral of |f| over the piece, as the rule estimates it.
  Real80 mass = 0;
  // False when the samples do not follow f smoothly (an oscillation or a jump the 31 points
  // cannot resolve); the truncation is then the whole spread of f over the piece.
  bool resolved = true;
};

// True when the outermost abscissas of the rule on [a, b] differ from a and b: on a narrower
// piece the rule would evaluate f at an end of it.
bool KronrodFits(Real80 a, Real80 b);

// Applies the rule to f on [a, b]: 31 evaluations through eval.
KronrodPiece KronrodEstimate(MethodEvaluator& eval, Real80 a, Real80 b);

}  // namespace pentro
