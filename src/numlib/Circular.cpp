// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "numlib/Elementary.h"
#include "numlib/ElementaryConstants.h"
#include "numlib/ExtendedPair.h"

// The circular functions and their inverses.
namespace pentro {

namespace {

// True for a finite argument too large for the angle to keep a significant digit.
bool BeyondTrigRange(Real80 x) {
  return std::isfinite(x) && std::fabs(x) >= kTrigArgumentLimit;
}

// An angle in degrees as a number of quarter turns (0..3) and a rest of at most 45 degrees, with
// the rest in radians. Whole turns are removed exactly, so a large angle keeps every digit.
struct QuarterTurns {
  int quarters;
  Real80 restDegrees;
  Real80 rest;
};

QuarterTurns ReduceDegrees(Real80 degrees) {
  // fmod is exact; so is the subtraction of the nearest multiple of 90 from a value of at most
  // 360, since the difference is at most half that multiple.
  const Real80 r = std::fmod(degrees, 360.0L);
  const Real80 q = std::nearbyint(r / 90);
  const Real80 t = r - 90 * q;
  // Not finite only for an argument that is not (the result then fails as the angle does).
  const int quarters = std::isfinite(q) ? ((static_cast<int>(q) % 4) + 4) % 4 : 0;
  // t pi/180 with the product's rounding and the rest of the constant put back: rounded once.
  const ExtendedPair p = TwoProduct(t, kPiOver180);
  return {quarters, t, p.hi + (p.lo + t * kPiOver180Rest)};
}

// The sine of a rest, exact where it is a rational value.
Real80 RestSine(const QuarterTurns& a) {
  if (std::fabs(a.restDegrees) == 30) return a.restDegrees > 0 ? 0.5L : -0.5L;
  return std::sin(a.rest);
}

// The radian argument of an angle in degrees, for the range test of the unit's sine.
Real80 AsRadians(Real80 degrees) {
  return degrees * kPiOver180;
}

}  // namespace

Real80 Sine(Real80 x) {
  if (BeyondTrigRange(x)) return 0;
  return std::sin(x);
}

Real80 Cosine(Real80 x) {
  if (BeyondTrigRange(x)) return 0;
  const Real80 c = std::cos(x);
  if (std::fabs(c) < kCosineSnapLimit) return 0;
  return c;
}

Real80 Tangent(Real80 x) {
  return Sine(x) / Cosine(x);
}

Real80 Cotangent(Real80 x) {
  // At a nonzero multiple of pi the argument's own rounding outweighs its sine; there the
  // cotangent fails as the tangent of pi/2 - x does. Elsewhere cos/sin keeps every digit, down
  // to tiny arguments whose pi/2 - x would round to pi/2.
  if (std::fabs(x) >= kPiOver4 && Cosine(kPiOver2 - x) == 0) return Tangent(kPiOver2 - x);
  return Cosine(x) / Sine(x);
}

Real80 ArcSine(Real80 x) {
  if (std::fabs(x) == 1) return x > 0 ? kPiOver2 : -kPiOver2;
  // (1 - x)(1 + x) is 1 - x^2 without the cancellation near |x| = 1; for |x| > 1 it is
  // negative and the square root fails.
  return std::atan(x / std::sqrt((1 - x) * (1 + x)));
}

Real80 ArcCosine(Real80 x) {
  // pi/2 - asin x would cancel next to x = 1. The angle of the point (x, sqrt(1 - x^2)) keeps its
  // digits everywhere; (1 - x)(1 + x) is negative for |x| > 1, where the square root fails.
  return std::atan2(std::sqrt((1 - x) * (1 + x)), x);
}

Real80 ArcCotangent(Real80 x) {
  // For x > 1, pi/2 - atan x cancels to nothing (acot 1E20 would be 0); atan(1/x) is the same
  // angle.
  if (x > 1) return std::atan(1 / x);
  return kPiOver2 - std::atan(x);
}

// In degrees, the rest's sine and cosine take the place of each other quarter turn by quarter
// turn. A zero result is +0 whatever the sign of the zero it comes from. Beyond the range of the
// unit's sine the radian functions decide, so that range behaves as in radians.

Real80 SineDegrees(Real80 x) {
  if (BeyondTrigRange(AsRadians(x))) return Sine(AsRadians(x));
  const QuarterTurns a = ReduceDegrees(x);
  switch (a.quarters) {
    case 0:
      return RestSine(a) + 0;
    case 1:
      return std::cos(a.rest);
    case 2:
      return -RestSine(a) + 0;
    default:
      return -std::cos(a.rest);
  }
}

Real80 CosineDegrees(Real80 x) {
  if (BeyondTrigRange(AsRadians(x))) return Cosine(AsRadians(x));
  const QuarterTurns a = ReduceDegrees(x);
  switch (a.quarters) {
    case 0:
      return std::cos(a.rest);
    case 1:
      return -RestSine(a) + 0;
    case 2:
      return -std::cos(a.rest);
    default:
      return RestSine(a) + 0;
  }
}

Real80 TangentDegrees(Real80 x) {
  if (BeyondTrigRange(AsRadians(x))) return Tangent(AsRadians(x));
  const QuarterTurns a = ReduceDegrees(x);
  const Real80 s = RestSine(a);
  const Real80 c = std::cos(a.rest);
  const bool odd = a.quarters % 2 != 0;
  if (std::fabs(a.restDegrees) == 45) return (a.restDegrees > 0) != odd ? 1 : -1;
  // At an odd multiple of 90 degrees the rest's sine is 0 and the division fails.
  return odd ? -c / s + 0 : s / c + 0;
}

Real80 CotangentDegrees(Real80 x) {
  if (BeyondTrigRange(AsRadians(x))) return Cotangent(AsRadians(x));
  const QuarterTurns a = ReduceDegrees(x);
  const Real80 s = RestSine(a);
  const Real80 c = std::cos(a.rest);
  const bool odd = a.quarters % 2 != 0;
  if (std::fabs(a.restDegrees) == 45) return (a.restDegrees > 0) != odd ? 1 : -1;
  // At a multiple of 180 degrees the rest's sine is 0 and the division fails.
  return odd ? -s / c + 0 : c / s + 0;
}

}  // namespace pentro
