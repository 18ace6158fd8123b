// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "numlib/Elementary.h"
#include "numlib/ElementaryConstants.h"

// The hyperbolic functions and their inverses. Each odd function works on |x| and takes the
// sign of x at the end, so that a negative argument neither cancels nor divides by an
// underflowed exponential. Below magnitude 1 the forms with expm1 and log1p keep the digits
// that e - 1/e or ln(1 + small) would cancel.
namespace pentro {

namespace {

// Below this magnitude the small-argument forms are used.
constexpr Real80 kSmallArgument = 1;
// From this magnitude on, sqrt(x^2 +- 1) is x to within 2^-66 and x^2 may overflow: the inverse
// functions take ln x + ln 2.
constexpr Real80 kLargeArgument = 4294967296.0L;  // 2^32

Real80 WithSignOf(Real80 magnitude, Real80 x) {
  return x < 0 ? -magnitude : magnitude;
}

}  // namespace

Real80 HypSine(Real80 x) {
  const Real80 a = std::fabs(x);
  if (a < kSmallArgument) {
    const Real80 em1 = std::expm1(a);
    return WithSignOf((em1 + em1 / (em1 + 1)) / 2, x);
  }
  // e^|x| is computed once, so |x| beyond about 11356 overflows although sinh would fit.
  const Real80 e = std::exp(a);
  return WithSignOf((e - 1 / e) / 2, x);
}

Real80 HypCosine(Real80 x) {
  // An even function: e^|x| keeps 1/e from dividing by an underflowed exponential.
  const Real80 e = std::exp(std::fabs(x));
  return (e + 1 / e) / 2;
}

Real80 HypTangent(Real80 x) {
  const Real80 a = std::fabs(x);
  if (a < kSmallArgument) {
    const Real80 em1 = std::expm1(2 * a);
    return WithSignOf(em1 / (em1 + 2), x);
  }
  // Overflows beyond |x| of about 11356 although the value is 1.
  const Real80 e = std::exp(a);
  return WithSignOf((e - 1 / e) / (e + 1 / e), x);
}

Real80 HypCotangent(Real80 x) {
  return 1 / HypTangent(x);
}

Real80 AreaSine(Real80 x) {
  const Real80 a = std::fabs(x);
  if (a < kSmallArgument) return WithSignOf(std::log1p(a + a * a / (1 + std::sqrt(a * a + 1))), x);
  if (a >= kLargeArgument) return WithSignOf(std::log(a) + kLn2, x);
  return WithSignOf(std::log(a + std::sqrt(a * a + 1)), x);
}

Real80 AreaCosine(Real80 x) {
  // Below 1 the square root fails; at or below -1 the logarithm does.
  if (!(x >= 1)) return std::log(x + std::sqrt(x * x - 1));
  if (x < 2) {
    // ln(x + sqrt(x^2 - 1)) = log1p(u + sqrt(u (2 + u))) with u = x - 1, exact here: nothing
    // cancels next to 1.
    const Real80 u = x - 1;
    return std::log1p(u + std::sqrt(u * (2 + u)));
  }
  if (x >= kLargeArgument) return std::log(x) + kLn2;
  return std::log(x + std::sqrt(x * x - 1));
}

Real80 AreaTangent(Real80 x) {
  // ln((1 + a)/(1 - a)) = log1p(2a/(1 - a)); a = 1 divides by zero, a > 1 takes the logarithm
  // of a negative number.
  const Real80 a = std::fabs(x);
  return WithSignOf(0.5L * std::log1p(2 * a / (1 - a)), x);
}

Real80 AreaCotangent(Real80 x) {
  // ln((a + 1)/(a - 1)) = log1p(2/(a - 1)); a = 1 divides by zero, a < 1 takes the logarithm
  // of a negative number.
  const Real80 a = std::fabs(x);
  return WithSignOf(0.5L * std::log1p(2 / (a - 1)), x);
}

}  // namespace pentro
