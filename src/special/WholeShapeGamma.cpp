// SPDX-License-Identifier: GPL-3.0-or-later
#include "special/WholeShapeGamma.h"

#include <cmath>

#include "special/DistributionFamilies.h"
#include "special/ExpPair.h"

namespace pentro {

namespace {

// Up to this whole shape the coefficients (n - 1)!/k! of the finite sum are exact extended
// values.
constexpr Real80 kWholeCoefficientShape = 21;
// 2/sqrt(pi) as a pair (mpmath).
constexpr ExtendedPair kTwoBySqrtPi = {0x906EBA8214DB688Dp-63L, 0xE3A914FED7FD8688p-128L};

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

bool HasHalfShapeSum(Real80 a) {
  const Real80 n = a - 0.5L;
  return n >= 0 && a <= kHalfShapeLargest && n == std::floor(n);
}

Real80 HalfShapeUpper(Real80 a, Real80 x) {
  // erfc(sqrt x) = 2 Q_gauss(sqrt(2x)), the Gaussian tail at the square 2x/2 = x.
  const Real80 erfc = 2 * GaussianTailAtSquare(ExtendedPair{x, 0});
  const Real80 n = a - 0.5L;
  if (n < 1) return erfc;
  // The sum times (2n - 1)!!, a polynomial in 2x whose whole coefficients (2n - 1)!!/(2k + 1)!!
  // are exact extended values up to n = 17, summed by Horner's rule in pairs.
  const Real80 y = 2 * x;
  Real80 coefficient = 1;
  ExtendedPair sum = {1, 0};
  for (Real80 k = n - 2; k >= 0; --k) {
    coefficient *= 2 * k + 3;
    sum = PairAdd(PairMul(sum, y), coefficient);
  }
  // sqrt x as a pair: the rounded root and what its square leaves of x.
  const Real80 root = std::sqrt(x);
  const ExtendedPair square = TwoProduct(root, root);
  const ExtendedPair rootPair = FastTwoSum(root, ((x - square.hi) - square.lo) / (2 * root));
  ExtendedPair part = PairMul(PairMul(sum, ExpPair(ExtendedPair{-x, 0})), rootPair);
  part = PairMul(part, kTwoBySqrtPi);
  if (coefficient > 1) part = PairDiv(part, ExtendedPair{coefficient, 0});
  return PairValue(PairAdd(part, erfc));
}

}  // namespace pentro
