// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "base/Exceptions.h"
#include "numlib/Elementary.h"
#include "numlib/ElementaryConstants.h"

// The numeric helpers and the checked conversions to 32-bit integers.
namespace pentro {

namespace {

// The 32-bit integer of a whole value, or ArithmeticFault when it does not fit (or is NaN).
std::int32_t WholeToInt32(Real80 whole) {
  if (!(whole >= kInt32Min && whole <= kInt32Max)) throw ArithmeticFault();
  return static_cast<std::int32_t>(whole);
}

}  // namespace

void DecimalSplit(Real80 x, Real80& m, Real80& s) {
  if (x == 0) {
    m = 0;
    s = 1;
    return;
  }
  if (!std::isfinite(x)) {
    // No decimal scale reaches an infinity; the loops below would never end.
    m = x;
    s = 1;
    return;
  }
  Real80 mantissa = std::fabs(x);
  Real80 scale = 1;
  while (mantissa >= 10) {
    mantissa *= kOneTenth;
    scale *= 10;
  }
  while (mantissa < 1) {
    mantissa *= 10;
    scale *= kOneTenth;
  }
  m = x < 0 ? -mantissa : mantissa;
  s = scale;
}

Real80 CopySign(Real80 a, Real80 b) {
  return b >= 0 ? std::fabs(a) : -std::fabs(a);
}

void FloorSplit(Real80 x, std::int32_t& n, Real80& f) {
  std::int32_t whole = TruncToInt32(x);
  Real80 fraction = x - whole;
  if (fraction < 0) {
    // The floor of a value just above -2^31 - 1 is below the 32-bit range.
    if (whole == std::numeric_limits<std::int32_t>::min()) throw ArithmeticFault();
    fraction += 1;
    --whole;
    // A fraction within rounding of 0 makes f + 1 round to 1: x is then the next whole number.
    if (fraction >= 1) {
      fraction = 0;
      ++whole;
    }
  }
  n = whole;
  f = fraction;
}

void Swap(Real80& a, Real80& b) {
  std::swap(a, b);
}

std::int32_t TruncToInt32(Real80 x) {
  return WholeToInt32(std::trunc(x));
}

std::int32_t RoundToInt32(Real80 x) {
  // nearbyint rounds to nearest with ties to even in the default rounding mode.
  return WholeToInt32(std::nearbyint(x));
}

}  // namespace pentro
