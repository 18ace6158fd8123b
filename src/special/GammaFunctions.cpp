#include "special/GammaFunctions.h"

#include <cmath>

#include "base/Exceptions.h"

namespace pentro {

namespace {

// Stirling's series replaces the table beyond this magnitude.
constexpr Real80 kTableLimit = 13.0L;
// Gamma overflows the extended range from here on.
constexpr Real80 kGammaLimit = 1754.5L;
// Below this argument the Chebyshev form of the Stirling correction is used.
constexpr Real80 kStirlingChebyshevLimit = 4.295E9L;
// pi * x at or beyond 2^63 is beyond the range of the sine step.
constexpr Real80 kSineRange = 9223372036854775808.0L;

}  // namespace

Real80 ChebyshevSum(std::span<const Real80> table, int n, Real80 u) {
  const Real80 e = 2 * u;
  Real80 d0 = 0;
  Real80 d1 = 0;
  Real80 d2 = 0;
  for (int k = n; k >= 1; --k) {
    d2 = d1;
    d1 = d0;
    d0 = e * d1 - d2 + table[static_cast<std::size_t>(k - 1)];
  }
  return (d0 - d2) / 2;
}

Real80 StirlingCorrection(Real80 x) {
  if (x < kStirlingChebyshevLimit) return ChebyshevSum(kStirlingTable, 6, 200 / (x * x) - 1) / x;
  return (1.0L / 12) / x;
}

Real80 SinPi(Real80 x) {
  if (std::fabs(kPi * x) >= kSineRange) return 0;
  // Whole periods go exactly, so the sine sees at most a quarter turn.
  Real80 r = std::fmod(x, 2.0L);
  if (r > 1) r -= 2;
  if (r <= -1) r += 2;
  const Real80 sign = r < 0 ? -1 : 1;
  r = std::fabs(r);
  if (r > 0.5L) r = 1 - r;
  return sign * std::sin(kPi * r);
}

Real80 GammaSign(Real80 x) {
  if (x >= 0 || std::fabs(x) >= kSineRange) return 1;
  return std::fmod(std::floor(x), 2.0L) == 0 ? 1 : -1;
}

Real80 Gamma(Real80 x) {
  const Real80 a = std::fabs(x);
  if (a <= kTableLimit) {
    int n = static_cast<int>(std::trunc(x));
    if (x < 0) --n;
    const Real80 f = x - n;
    Real80 g = (ChebyshevSum(kGammaTable, 23, 2 * f - 1) + 0.9375L) * kGammaScale;
    const int m = n - 1;
    if (m >= 0) {
      for (int i = 1; i <= m; ++i)
        g *= f + i;
      return g;
    }
    const int k = -m;
    if (x == 0) throw Arg_Exception();
    if (x < 0 && x + k == 2) throw Arg_Exception();
    Real80 product = 1;
    for (int i = 0; i < k; ++i)
      product *= x + i;
    return g / product;
  }
  if (a >= kGammaLimit) throw Arg_Exception();
  const Real80 l = (a - 0.5L) * std::log(a) - a + kLnSqrt2Pi + StirlingCorrection(a);
  const Real80 g = std::exp(l) * kGammaScale;
  if (x > 0) return g;
  const Real80 s = SinPi(a);
  if (s == 0) throw Arg_Exception();
  // Dividing last keeps a result near the bottom of the range from overflowing on the way.
  return -(kPi / (a * s)) / g;
}

Real80 LnGamma(Real80 x) {
  const Real80 a = std::fabs(x);
  if (a <= 10) return std::log(std::fabs(Gamma(x)));
  if (a > kLnGammaLimit) throw Arg_Exception();
  if (x > 0) return StirlingCorrection(a) + (x - 0.5L) * std::log(x) + kLnSqrt2Pi - x;
  const Real80 s = std::fabs(SinPi(a));
  if (s == 0) throw Arg_Exception();
  return (x - 0.5L) * std::log(a) + kLnSqrtHalfPi - x - std::log(s) - StirlingCorrection(a);
}

Real80 Factorial(Real80 x) {
  return Gamma(x + 1);
}

Real80 Beta(Real80 a, Real80 b) {
  if (a + b > 50) {
    const Real80 sign = GammaSign(a) * GammaSign(b) * GammaSign(a + b);
    return sign * std::exp(LnGamma(a) + LnGamma(b) - LnGamma(a + b));
  }
  return Gamma(a) * Gamma(b) / Gamma(a + b);
}

Real80 Combinations(Real80 n, Real80 k) {
  if (n + 1 > 50) {
    const Real80 sign = GammaSign(n + 1) * GammaSign(k + 1) * GammaSign(n - k + 1);
    return sign * std::exp(LnGamma(n + 1) - LnGamma(k + 1) - LnGamma(n - k + 1));
  }
  return Gamma(n + 1) / (Gamma(k + 1) * Gamma(n - k + 1));
}

}  // namespace pentro
