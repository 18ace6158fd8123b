#include <cmath>

#include "numlib/Elementary.h"
#include "numlib/ElementaryConstants.h"

// The circular functions and their inverses.
namespace pentro {

namespace {

// True for a finite argument too large for the angle to keep a significant digit.
bool BeyondTrigRange(Real80 x) {
  return std::isfinite(x) && std::fabs(x) >= kTrigArgumentLimit;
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
  return kPiOver2 - ArcSine(x);
}

Real80 ArcCotangent(Real80 x) {
  // For x > 1, pi/2 - atan x cancels to nothing (acot 1E20 would be 0); atan(1/x) is the same
  // angle.
  if (x > 1) return std::atan(1 / x);
  return kPiOver2 - std::atan(x);
}

}  // namespace pentro
