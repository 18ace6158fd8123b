// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "base/Exceptions.h"
#include "numlib/Elementary.h"

// Logarithms, powers of fixed bases, the cube root and the general power.
namespace pentro {

namespace {

// 10^0 .. 10^27 are exact: 5^27 still fits the 64-bit significand.
constexpr int kExactPowersOfTen = 27;

constexpr std::array<Real80, kExactPowersOfTen + 1> MakePowersOfTen() {
  std::array<Real80, kExactPowersOfTen + 1> powers{};
  Real80 p = 1;
  for (Real80& entry : powers) {
    entry = p;
    p *= 10;
  }
  return powers;
}

constexpr std::array<Real80, kExactPowersOfTen + 1> kPowersOfTen = MakePowersOfTen();

// A whole exponent beyond this magnitude overflows or underflows to 0 in any base >= 2; the
// bound keeps its conversion to int in range.
constexpr Real80 kWholeExponentLimit = 20000;

// A logarithm this close to a whole n, relative to n, may be the rounding of exactly n.
constexpr Real80 kNearWhole = 1E-17L;
// The largest power of ten of a normal extended value.
constexpr Real80 kLargestDecade = 4931;

// 1 / LDBL_MAX: a power below it is the reciprocal of one that overflows.
constexpr Real80 kReciprocalOfLargest = 1 / std::numeric_limits<Real80>::max();

// Whole exponents up to this magnitude use repeated multiplication: at most two roundings.
constexpr std::int32_t kSquaringLimit = 2;

bool IsWhole(Real80 x) {
  return x == std::trunc(x);
}

}  // namespace

Real80 Log10(Real80 x) {
  // The library's decimal logarithm is within an ulp everywhere but misses most powers of ten by
  // one (log 1000 would be 3.0000000000000000002). The extended value nearest to 10^n has a
  // logarithm within 2^-64 / ln 10 of n, below half an ulp of n: its logarithm is n.
  const Real80 r = std::log10(x);
  const Real80 n = std::nearbyint(r);
  if (std::fabs(r - n) < kNearWhole * std::fabs(n) && std::fabs(n) <= kLargestDecade &&
      x == Pow10(n))
    return n;
  return r;
}

Real80 Log2(Real80 x) {
  // Within half an ulp, and exact at the powers of two.
  return std::log2(x);
}

Real80 Pow10(Real80 x) {
  // A whole exponent gives the exact power (or, for a negative one, the correctly rounded
  // reciprocal of it).
  if (IsWhole(x)) {
    const Real80 a = std::fabs(x);
    if (a <= kExactPowersOfTen) {
      const Real80 p = kPowersOfTen[static_cast<int>(a)];
      return x < 0 ? 1 / p : p;
    }
    return std::pow(10.0L, x);
  }
  // e^(x ln 10) would round the product, whose error e^x multiplies by up to 2300.
  return exp10l(x);
}

Real80 Pow2(Real80 x) {
  if (IsWhole(x)) {
    const Real80 n = std::clamp(x, -kWholeExponentLimit, kWholeExponentLimit);
    return std::ldexp(1.0L, static_cast<int>(n));
  }
  return std::exp2(x);
}

Real80 CubeRoot(Real80 x) {
  if (x == 0) return 0;
  // e^(ln|x| / 3) would carry the rounding of a logarithm of up to 3800.
  return std::cbrt(x);
}

Real80 Power(Real80 a, Real80 b) {
  const std::int32_t n = TruncToInt32(b);
  if (b == n) return IntPower(n, a);
  // A negative base fails in the logarithm, and so does a zero one.
  if (!(a > 0)) return std::exp(b * std::log(a));
  // The library's power forms b ln a in more than extended precision; e^(b ln a) would lose
  // about log10(|b ln a|) digits.
  return std::pow(a, b);
}

Real80 IntPower(std::int32_t n, Real80 x) {
  if (x == 0) {
    // 0 to a negative power is a division by zero, as 0^0.5 fails in the logarithm.
    if (n < 0) throw ArithmeticFault();
    return 0;
  }
  // Repeated squaring rounds at every step, and the errors grow with the exponent (n eps for a
  // large n); from the cube on the library's power, correctly rounded but for a fraction of an
  // ulp and exact where the power is representable, takes over.
  if (n > kSquaringLimit || n < -kSquaringLimit) {
    const Real80 r = std::pow(x, static_cast<Real80>(n));
    // A negative power is the reciprocal of the positive one, which fails when it overflows.
    if (n < 0 && std::fabs(r) < kReciprocalOfLargest) throw ArithmeticFault();
    return r;
  }
  Real80 c = 1;
  // |n| as unsigned: -2^31 has no 32-bit positive counterpart.
  std::uint32_t m = n < 0 ? 0u - static_cast<std::uint32_t>(n) : static_cast<std::uint32_t>(n);
  while (m > 0) {
    if ((m & 1u) != 0) c *= x;
    m >>= 1;
    // The square after the last bit would never be used and could overflow a power that fits.
    if (m > 0) x *= x;
  }
  return n < 0 ? 1 / c : c;
}

}  // namespace pentro
