#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "base/Exceptions.h"
#include "numlib/Elementary.h"
#include "numlib/ElementaryConstants.h"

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

bool IsWhole(Real80 x) {
  return x == std::trunc(x);
}

}  // namespace

Real80 Log10(Real80 x) {
  return std::log(x) / kLn10;
}

Real80 Log2(Real80 x) {
  return std::log(x) / kLn2;
}

Real80 Pow10(Real80 x) {
  // A whole exponent gives the exact power (or, for a negative one, the correctly rounded
  // reciprocal of it); e^(x ln 10) would miss 1000 by an ulp.
  if (IsWhole(x)) {
    const Real80 a = std::fabs(x);
    if (a <= kExactPowersOfTen) {
      const Real80 p = kPowersOfTen[static_cast<int>(a)];
      return x < 0 ? 1 / p : p;
    }
    return std::pow(10.0L, x);
  }
  return std::exp(x * kLn10);
}

Real80 Pow2(Real80 x) {
  if (IsWhole(x)) {
    const Real80 n = std::clamp(x, -kWholeExponentLimit, kWholeExponentLimit);
    return std::ldexp(1.0L, static_cast<int>(n));
  }
  return std::exp(x * kLn2);
}

Real80 CubeRoot(Real80 x) {
  if (x == 0) return 0;
  const Real80 r = std::exp(std::log(std::fabs(x)) * kOneThird);
  return x < 0 ? -r : r;
}

Real80 Power(Real80 a, Real80 b) {
  const std::int32_t n = TruncToInt32(b);
  if (b == n) return IntPower(n, a);
  // A negative base fails in the logarithm, and so does a zero one.
  return std::exp(b * std::log(a));
}

Real80 IntPower(std::int32_t n, Real80 x) {
  if (x == 0) {
    // 0 to a negative power is a division by zero, as 0^0.5 fails in the logarithm.
    if (n < 0) throw ArithmeticFault();
    return 0;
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
