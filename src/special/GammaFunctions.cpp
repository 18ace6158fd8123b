// SPDX-License-Identifier: GPL-3.0-or-later
#include "special/GammaFunctions.h"

#include <cmath>
#include <cstddef>
#include <iterator>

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
// Beyond this the logarithm of gamma is Stirling's series in pairs.
constexpr Real80 kPairStirling = 10.0L;
// The pairs' products stay inside the extended range up to this argument.
constexpr Real80 kPairRange = 1E4900L;
// Whole arguments up to this have an exact factorial in extended (25! has 64 bits once its
// factors 2 are taken out); above it, up to the overflow, the product is kept in a pair.
constexpr Real80 kExactFactorials = 26.0L;
// A binomial coefficient of whole arguments is the product of this many ratios at most.
constexpr Real80 kBinomialProductLimit = 2000.0L;

// pi and ln pi as pairs (mpmath, 40 digits: 3.141592653589793238462643383279502884197 and
// 1.144729885849400174143427351353058711647).
constexpr ExtendedPair kPiPair = {0xC90FDAA22168C235p-62L, -0xECE675D1FC8F8CBBp-128L};
constexpr ExtendedPair kLnPi = {0x928682473D0DE85Fp-63L, -0xA06A93957BC0B668p-128L};
// ln sqrt(2 pi) as a pair (mpmath, 40 digits: 0.9189385332046727417803297364056176398614).
constexpr ExtendedPair kLnSqrt2PiPair = {0xEB3F8E4325F5A535p-64L, -0xD686DFFD77CDBFB8p-129L};

// zeta(k) - 1 for k = 2, 3, ..., the coefficients of ln gamma(2 + e) (mpmath, 21 digits).
constexpr Real80 kZetaMinusOne[] = {
    6.44934066848226436472E-1L,  2.020569031595942854E-1L,    8.2323233711138191516E-2L,
    3.69277551433699263314E-2L,  1.73430619844491397145E-2L,  8.3492773819228268398E-3L,
    4.07735619794433937869E-3L,  2.00839282608221441785E-3L,  9.94575127818085337146E-4L,
    4.94188604119464558702E-4L,  2.46086553308048298638E-4L,  1.22713347578489146752E-4L,
    6.12481350587048292585E-5L,  3.05882363070204935517E-5L,  1.52822594086518717326E-5L,
    7.6371976378997622736E-6L,   3.81729326499983985646E-6L,  1.90821271655393892566E-6L,
    9.53962033872796113152E-7L,  4.76932986787806463117E-7L,  2.38450502727732990004E-7L,
    1.19219925965311073068E-7L,  5.96081890512594796124E-8L,  2.98035035146522801861E-8L,
    1.49015548283650412347E-8L,  7.45071178983542949198E-9L,  3.72533402478845705482E-9L,
    1.8626597235130490064E-9L,   9.31327432419668182872E-10L, 4.65662906503378407299E-10L,
    2.328311833676505492E-10L,   1.16415501727005197759E-10L, 5.82077208790270088925E-11L,
    2.91038504449709968693E-11L, 1.4551921891041984236E-11L,  7.27595983505748101451E-12L,
};
// Euler's constant.
constexpr Real80 kEulerGamma = 0.5772156649015328606065121L;

// ln gamma(2 + e) for |e| <= 1/2: (1 - gamma) e + sum of (-e)^k (zeta(k) - 1) / k.
Real80 LnGamma2p(Real80 e) {
  Real80 sum = 0;
  Real80 power = -e;
  for (std::size_t i = 0; i < std::size(kZetaMinusOne); ++i) {
    power *= -e;
    const Real80 term = power * kZetaMinusOne[i] / static_cast<Real80>(i + 2);
    sum += term;
    if (std::fabs(term) < 1E-21L * std::fabs(sum)) break;
  }
  return (1 - kEulerGamma) * e + sum;
}

bool IsWhole(Real80 x) {
  return x == std::trunc(x);
}

// (n - 1)! for a whole n from 1 up to the overflow, correctly rounded: the product of the whole
// numbers, kept in a pair beyond the exact ones.
Real80 WholeGamma(Real80 n) {
  Real80 product = 1;
  Real80 k = 2;
  for (; k < n && k < kExactFactorials; ++k)
    product *= k;
  ExtendedPair pair{product, 0};
  for (; k < n; ++k)
    pair = PairMul(pair, k);
  return PairValue(pair);
}

// gamma(1 + f) for 0 <= f <= 1 from the table.
Real80 GammaOnePlus(Real80 f) {
  return ChebyshevSum(kGammaTable, static_cast<int>(std::size(kGammaTable)), 2 * f - 1) + 0.9375L;
}

// gamma(x) for |x| <= 13 from gamma(1 + f), x = n + f, by the recurrence; its factors x - k are
// exact and their product is kept in a pair, so only the table's value and the last division
// round.
Real80 TableGamma(Real80 x) {
  int n = static_cast<int>(std::trunc(x));
  if (x < 0) --n;
  const Real80 f = x - n;
  const Real80 g = GammaOnePlus(f);
  const int m = n - 1;
  if (m >= 0) {
    ExtendedPair product{g, 0};
    for (int i = 1; i <= m; ++i)
      product = PairMul(product, f + i);
    return PairValue(product);
  }
  const int k = -m;
  if (x == 0) throw Arg_Exception();
  if (x < 0 && x + k == 2) throw Arg_Exception();
  ExtendedPair product{1, 0};
  for (int i = 0; i < k; ++i)
    product = PairMul(product, x + i);
  return PairValue(PairDiv(ExtendedPair{g, 0}, product));
}

// Stirling's series of ln gamma(x) for x > 10 in pairs: (x - 1/2) ln x - x + ln sqrt(2 pi) + the
// correction.
ExtendedPair StirlingPair(Real80 x) {
  const ExtendedPair lnx = PairLog(x);
  ExtendedPair sum = PairMul(lnx, TwoSum(x, -0.5L));
  sum = PairAdd(sum, -x);
  sum = PairAdd(sum, kLnSqrt2PiPair);
  return PairAdd(sum, StirlingCorrection(x));
}

// ln |x (x + 1) ... (x + k - 1)| for k >= 1 exact factors.
ExtendedPair LnRisingProduct(Real80 x, int k) {
  ExtendedPair product{1, 0};
  for (int i = 0; i < k; ++i)
    product = PairMul(product, x + i);
  if (product.hi < 0) product = PairNeg(product);
  return PairLog(product);
}

// ln gamma(x) for 0 < x <= 10 as a pair.
ExtendedPair SmallLnGammaPair(Real80 x) {
  // ln gamma(x) = ln gamma(1 + x) - ln x: the second carries the size of a tiny x.
  if (x < 0.5L) return PairAdd(PairNeg(PairLog(x)), LnGamma1p(x));
  // x - 1 is exact; the series keeps the zeros at 1 and 2.
  if (x <= 2.5L) return {LnGamma1p(x - 1), 0};
  // gamma(x) = gamma(2 + e) (2 + e) ... (m - 1 + e), e = x - m exact.
  const Real80 m = std::nearbyint(x);
  const Real80 e = x - m;
  return PairAdd(LnRisingProduct(2 + e, static_cast<int>(m) - 2), LnGamma2p(e));
}

// A pole of gamma: 0 or a negative whole number.
bool IsPole(Real80 x) {
  return x == 0 || (x < 0 && IsWhole(x));
}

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
  if (x < kStirlingChebyshevLimit) {
    return ChebyshevSum(kStirlingTable, static_cast<int>(std::size(kStirlingTable)),
                        200 / (x * x) - 1) /
           x;
  }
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
  // pi r with the rounding of the product and of pi put back.
  const ExtendedPair angle = PairMul(kPiPair, r);
  return sign * std::sin(PairValue(angle));
}

Real80 GammaSign(Real80 x) {
  if (x >= 0 || std::fabs(x) >= kSineRange) return 1;
  return std::fmod(std::floor(x), 2.0L) == 0 ? 1 : -1;
}

Real80 Digamma(Real80 x) {
  if (IsPole(x)) throw Arg_Exception();
  if (x < 0) {
    // psi(x) = psi(1 - x) - pi cot(pi x); the cotangent has the period 1.
    Real80 r = std::fmod(x, 1.0L);
    if (r < -0.5L) r += 1;
    return Digamma(1 - x) - kPi / std::tan(kPi * r);
  }
  Real80 shift = 0;
  while (x < 10) {
    shift -= 1 / x;
    x += 1;
  }
  // The asymptotic series: ln x - 1/(2x) - sum of B_2k / (2k x^2k).
  const Real80 v = 1 / (x * x);
  const Real80 tail =
      v * (1.0L / 12 - v * (1.0L / 120 - v * (1.0L / 252 - v * (1.0L / 240 - v / 132))));
  return shift + std::log(x) - 0.5L / x - tail;
}

Real80 LnGamma1p(Real80 a) {
  if (a < 0.5L) return LnGamma2p(a) - std::log1p(a);
  return LnGamma2p(a - 1);
}

Real80 LnGammaShift(Real80 b, Real80 a) {
  // Up to 10 by the recurrence: ln(gamma(b + a)/gamma(b)) = that at b + 1, less ln(1 + a/b).
  Real80 down = 0;
  while (b < kPairStirling) {
    down += std::log1p(a / b);
    b += 1;
  }
  // From 10 on by Stirling's series, with every large term taken as the difference it makes:
  // (b - 1/2) ln(1 + a/b) + a (ln(b + a) - 1) + the change of the correction, term by term
  // beta_j b^(1-2j) ((1 + a/b)^(1-2j) - 1), beta_j = B_2j / (2j (2j - 1)).
  constexpr Real80 kBeta[] = {1.0L / 12,         -1.0L / 360,        1.0L / 1260, -1.0L / 1680,
                              1.0L / 1188,       -691.0L / 360360,   1.0L / 156,  -3617.0L / 122400,
                              43867.0L / 244188, -174611.0L / 125400};
  const Real80 u = a / b;
  const Real80 lnu = std::log1p(u);
  Real80 change = 0;
  Real80 power = 1 / b;
  const Real80 inverseSquare = 1 / (b * b);
  for (std::size_t j = 0; j < std::size(kBeta); ++j) {
    change += kBeta[j] * power * std::expm1(-static_cast<Real80>(2 * j + 1) * lnu);
    power *= inverseSquare;
  }
  return (b - 0.5L) * lnu + a * (std::log(b + a) - 1) + change - down;
}

ExtendedPair LnGammaPair(Real80 x) {
  if (IsPole(x)) throw Arg_Exception();
  if (x > 0) {
    if (x <= kPairStirling) return SmallLnGammaPair(x);
    return StirlingPair(x);
  }
  const Real80 a = -x;
  if (a <= kTableLimit) {
    // gamma(x) = gamma(x + k) / (x (x + 1) ... (x + k - 1)) with 0 < x + k < 1; every factor
    // is exact.
    const int k = static_cast<int>(-std::floor(x));
    return PairAdd(SmallLnGammaPair(x + k), PairNeg(LnRisingProduct(x, k)));
  }
  // The reflection: |gamma(-a)| = pi / (a |sin(pi a)| gamma(a)).
  const Real80 s = std::fabs(SinPi(a));
  if (s == 0) throw Arg_Exception();
  ExtendedPair sum = PairAdd(kLnPi, PairNeg(PairLog(a)));
  sum = PairAdd(sum, PairNeg(PairLog(s)));
  return PairAdd(sum, PairNeg(StirlingPair(a)));
}

ExtendedPair LnGammaPair(ExtendedPair x) {
  const ExtendedPair at = LnGammaPair(x.hi);
  if (x.lo == 0) return at;
  // ln gamma(hi + lo) = ln gamma(hi) + psi(hi) lo + O(lo^2).
  return PairAdd(at, Digamma(x.hi) * x.lo);
}

Real80 Gamma(Real80 x) {
  const Real80 a = std::fabs(x);
  if (x >= 1 && x < kGammaLimit && IsWhole(x)) return WholeGamma(x);
  if (a <= kTableLimit) return TableGamma(x);
  if (a >= kGammaLimit) throw Arg_Exception();
  // e^ln|gamma| with the logarithm in a pair: rounding a logarithm of up to 11000 first would
  // cost up to 11000 eps.
  return GammaSign(x) * PairExp(LnGammaPair(x));
}

Real80 LnGamma(Real80 x) {
  const Real80 a = std::fabs(x);
  if (a <= kPairRange) return PairValue(LnGammaPair(x));
  if (a > kLnGammaLimit) throw Arg_Exception();
  // Beyond the pairs' range the terms are so large that their roundings are relative ones.
  if (x > 0) return StirlingCorrection(a) + (x - 0.5L) * std::log(x) + kLnSqrt2Pi - x;
  const Real80 s = std::fabs(SinPi(a));
  if (s == 0) throw Arg_Exception();
  return (x - 0.5L) * std::log(a) + kLnSqrtHalfPi - x - std::log(s) - StirlingCorrection(a);
}

Real80 Factorial(Real80 x) {
  const ExtendedPair next = TwoSum(x, 1);
  if (next.lo == 0) return Gamma(next.hi);
  // x + 1 rounds: gamma(hi + lo) = gamma(hi) (1 + psi(hi) lo), which a rounded argument would
  // miss by psi(x) ulp(x), thousands of eps near 1000.
  const Real80 g = Gamma(next.hi);
  return g + g * (Digamma(next.hi) * next.lo);
}

Real80 Beta(Real80 a, Real80 b) {
  // One exponential of a sum kept in pairs: the logarithms of large arguments cancel without a
  // trace, and a + b is taken exactly.
  const Real80 sign = GammaSign(a) * GammaSign(b) * GammaSign(a + b);
  const ExtendedPair sum = TwoSum(a, b);
  ExtendedPair l = PairAdd(LnGammaPair(a), LnGammaPair(b));
  l = PairAdd(l, PairNeg(LnGammaPair(sum)));
  return sign * PairExp(l);
}

Real80 Combinations(Real80 n, Real80 k) {
  // Whole arguments: the product of the ratios (n - m + i) / i in a pair, the exact value
  // rounded once.
  if (IsWhole(n) && IsWhole(k) && k >= 0 && k <= n && n < kSineRange) {
    const Real80 m = k < n - k ? k : n - k;
    if (m <= kBinomialProductLimit) {
      ExtendedPair c{1, 0};
      for (Real80 i = 1; i <= m; ++i)
        c = PairDiv(PairMul(c, n - m + i), ExtendedPair{i, 0});
      return PairValue(c);
    }
  }
  const ExtendedPair n1 = TwoSum(n, 1);
  const ExtendedPair k1 = TwoSum(k, 1);
  const ExtendedPair rest = PairAdd(TwoSum(n, -k), 1);
  const Real80 sign = GammaSign(n1.hi) * GammaSign(k1.hi) * GammaSign(PairValue(rest));
  ExtendedPair l = PairAdd(LnGammaPair(n1), PairNeg(LnGammaPair(k1)));
  l = PairAdd(l, PairNeg(LnGammaPair(rest)));
  return sign * PairExp(l);
}

}  // namespace pentro
