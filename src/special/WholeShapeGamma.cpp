// SPDX-License-Identifier: GPL-3.0-or-later
#include "special/WholeShapeGamma.h"

#include <cmath>

#include "special/ExpPair.h"

namespace pentro {

namespace {

// Up to this whole shape the coefficients (n - 1)!/k! of the finite sum are exact extended
// values.
constexpr Real80 kWholeCoefficientShape = 21;

// The finite sum with e^-x given; inlined into both entries (a pair passed on between functions
// costs extended stores and loads).
[[gnu::always_inline]] inline ExtendedPair UpperWith(Real80 n, Real80 x, ExtendedPair e) {
  // Every term is positive and summed in pairs, and e^-x is a pair, so that only the pairs'
  // rounding and e^-x's reach Q. Up to n = 21 the sum is (n - 1)! times it, a polynomial with
  // whole coefficients below 2^64, exact in extended, divided once at the end (exactly for
  // n <= 3); beyond, the terms are divided out.
  if (n <= kWholeCoefficientShape) {
    Real80 coefficient = n > 1 ? n - 1 : 1;
    ExtendedPair sum = n > 1 ? TwoSum(x, coefficient) : ExtendedPair{1, 0};
    for (Real80 k = n - 2; k >= 1; --k) {
      coefficient *= k;
      sum = PairAdd(PairMul(sum, x), coefficient);
    }
    const ExtendedPair q = PairMul(sum, e);
    if (coefficient <= 2) return {q.hi / coefficient, q.lo / coefficient};
    return PairDiv(q, ExtendedPair{coefficient, 0});
  }
  ExtendedPair term = {1, 0};
  ExtendedPair sum = {1, 0};
  for (Real80 k = 1; k < n; ++k) {
    term = PairDiv(PairMul(term, x), ExtendedPair{k, 0});
    sum = PairAdd(sum, term);
  }
  return PairMul(sum, e);
}

}  // namespace

bool HasWholeShapeSum(Real80 n) {
  return n >= 1 && n <= kWholeShapeLargest && n == std::floor(n);
}

ExtendedPair WholeShapeUpper(Real80 n, Real80 x) {
  return UpperWith(n, x, ExpPair(ExtendedPair{-x, 0}));
}

ExtendedPair WholeShapeUpper(Real80 n, Real80 x, ExtendedPair expNegX) {
  return UpperWith(n, x, expNegX);
}

}  // namespace pentro
