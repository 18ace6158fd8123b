// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <cstdint>
#include <utility>

#include "numlib/Elementary.h"
#include "numlib/ElementaryConstants.h"
#include "numlib/ExtendedPair.h"

// The sign, the polar pair, and the functions of two or three arguments.
namespace pentro {

namespace {

// The exact sums below work on values this far inside the extended range.
constexpr Real80 kPairRange = 1E4000L;

bool WithinPairRange(Real80 x) {
  return std::fabs(x) < kPairRange;
}

}  // namespace

std::int32_t Sign(Real80 x) {
  if (x > 0) return 1;
  if (x == 0) return 0;
  return -1;
}

Real80 PolarAngle(Real80 x, Real80 y) {
  if (x == 0) return y < 0 ? -kPiOver2 : kPiOver2;
  const Real80 t = std::atan(y / x);
  if (x > 0) return t;
  return y >= 0 ? t + kPi : t - kPi;
}

Real80 PolarRadius(Real80 x, Real80 y) {
  return std::sqrt(x * x + y * y);
}

Real80 Minimum(Real80 a, Real80 b) {
  return a < b ? a : b;
}

Real80 Maximum(Real80 a, Real80 b) {
  return a > b ? a : b;
}

Real80 MaxAbs(Real80 a, Real80 b) {
  return std::fabs(a) > std::fabs(b) ? a : b;
}

Real80 Mean(Real80 a, Real80 b) {
  return (a + b) * 0.5L;
}

Real80 GeoMean(Real80 a, Real80 b) {
  return std::sqrt(a * b);
}

Real80 HarmMean(Real80 a, Real80 b) {
  // 2/(1/a + 1/b) = 2 b (a/(a + b)) for the larger a in magnitude: the sum of the reciprocals
  // would cancel for a near -b, and the ratio is never tiny, so it cannot underflow. A sum that
  // overflows (both huge, of one sign) leaves the plain form, which does not cancel there; 0 in
  // either argument fails as there.
  if (std::fabs(a) < std::fabs(b)) std::swap(a, b);
  const Real80 s = a + b;
  if (b == 0 || s == 0 || !std::isfinite(s)) return 2 / (1 / a + 1 / b);
  return 2 * b * (a / s);
}

Real80 PoundsOunces(Real80 pounds, Real80 ounces) {
  return pounds + ounces * 0.0625L;
}

Real80 FeetInches(Real80 feet, Real80 inches) {
  // (12 feet + inches) / 12 with the sum kept exactly, so that a sum that nearly cancels (-2 feet
  // 25 inches) keeps its digits, which feet + inches (1/12) would lose to the rounded twelfth.
  if (!WithinPairRange(feet) || !WithinPairRange(inches)) return feet + inches * kOneTwelfth;
  const ExtendedPair sum = PairAdd(TwoProduct(feet, 12), inches);
  return PairValue(PairDiv(sum, ExtendedPair{12, 0}));
}

Real80 HoursMinSec(Real80 hours, Real80 minutes, Real80 seconds) {
  // (3600 h + 60 m + s) / 3600 in the same way.
  if (!WithinPairRange(hours) || !WithinPairRange(minutes) || !WithinPairRange(seconds))
    return hours + minutes * kOneSixtieth + seconds * kOne3600th;
  const ExtendedPair sum =
      PairAdd(PairAdd(TwoProduct(hours, 3600), TwoProduct(minutes, 60)), seconds);
  return PairValue(PairDiv(sum, ExtendedPair{3600, 0}));
}

Real80 RoundTo(Real80 a, Real80 b) {
  // b = 0 makes the quotient infinite or undefined, which the conversion refuses.
  return b * RoundToInt32(a / b);
}

Real80 Modulo(Real80 a, Real80 b) {
  // The remainder of fmod is exact, and has the sign of a; a - b floor(a/b) would round the
  // quotient. b = 0 fails in fmod.
  const Real80 r = std::fmod(a, b);
  if (r == 0) return 0;
  if ((r < 0) == (b < 0)) return r;
  // A remainder too small to add to b lies within rounding of b, outside [0, b): 0 is the
  // whole-number multiple there.
  const Real80 m = r + b;
  return m == b ? 0 : m;
}

}  // namespace pentro
