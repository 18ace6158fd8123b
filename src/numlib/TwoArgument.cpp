#include <cmath>
#include <cstdint>

#include "numlib/Elementary.h"
#include "numlib/ElementaryConstants.h"

// The sign, the polar pair, and the functions of two or three arguments.
namespace pentro {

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
  return 2 / (1 / a + 1 / b);
}

Real80 PoundsOunces(Real80 pounds, Real80 ounces) {
  return pounds + ounces * 0.0625L;
}

Real80 FeetInches(Real80 feet, Real80 inches) {
  return feet + inches * kOneTwelfth;
}

Real80 HoursMinSec(Real80 hours, Real80 minutes, Real80 seconds) {
  return hours + minutes * kOneSixtieth + seconds * kOne3600th;
}

Real80 RoundTo(Real80 a, Real80 b) {
  // b = 0 makes the quotient infinite or undefined, which the conversion refuses.
  return b * RoundToInt32(a / b);
}

Real80 Modulo(Real80 a, Real80 b) {
  return a - b * std::floor(a / b);
}

}  // namespace pentro
