#include "special/Prefactors.h"

#include <cmath>
#include <cstddef>
#include <iterator>

#include "special/GammaFunctions.h"

namespace pentro {

namespace {

// Shapes beyond this use Stirling's series in the prefactors.
constexpr Real80 kStirlingShape = 10.0L;
// Below this |d| the series of ln(1 + d) - d is used.
constexpr Real80 kSeriesLimit = 0.5L;
// Below this x, e^-x is a normal extended value and is taken apart from the power of x, which
// spares the far tails the rounding of a large exponent.
constexpr Real80 kSeparateExponential = 11000;
// Ratios below this are taken as a difference of logarithms, so that they never underflow.
constexpr Real80 kTinyRatio = 1E-4900L;

// ln r - d, where r = 1 + d is given separately so that a ratio far from 1 keeps its digits.
Real80 LnRatioMinusDiff(Real80 r, Real80 d) {
  if (std::fabs(d) <= kSeriesLimit) return Log1pMinus(d);
  return std::log(r) - d;
}

// ln(x/a) - (x - a)/a for x > 0, a > 0.
Real80 LnRatioMinusDiff(Real80 x, Real80 a, Real80 lnx) {
  const Real80 d = (x - a) / a;
  if (std::fabs(d) <= kSeriesLimit) return Log1pMinus(d);
  const Real80 r = x / a;
  if (r < kTinyRatio) return lnx - std::log(a) - d;
  return std::log(r) - d;
}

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

}  // namespace

Real80 Log1pMinus(Real80 d) {
  if (std::fabs(d) > kSeriesLimit) return std::log1p(d) - d;
  // ln(1 + d) = 2 atanh(u) with u = d / (2 + d), and 2u - d = -d u.
  const Real80 u = d / (2 + d);
  const Real80 v = u * u;
  Real80 sum = 0;
  Real80 power = 1;
  for (int k = 1; k < 40; ++k) {
    const Real80 term = power / (2 * k + 1);
    sum += term;
    if (term < 1E-21L * sum) break;
    power *= v;
  }
  return -d * u + 2 * u * v * sum;
}

GammaShapeTerm GammaShape(Real80 a) {
  if (a <= kStirlingShape) return {false, LnGamma(a)};
  return {true, 0.5L * std::log(a) - kLnSqrt2Pi - StirlingCorrection(a)};
}

Real80 LnGammaPrefix(const GammaShapeTerm& shape, Real80 a, Real80 x, Real80 lnx) {
  if (!shape.stirling) return a * lnx - x - shape.term;
  return a * LnRatioMinusDiff(x, a, lnx) + shape.term;
}

Real80 GammaPrefix(const GammaShapeTerm& shape, Real80 a, Real80 x, Real80 lnx) {
  if (!shape.stirling && x < kSeparateExponential)
    return std::exp(a * lnx - shape.term) * std::exp(-x);
  return std::exp(LnGammaPrefix(shape, a, x, lnx));
}

Real80 GammaDensity(Real80 a, Real80 x) {
  if (a <= kStirlingShape && x < kSeparateExponential) {
    return std::exp((a - 1) * std::log(x) - LnGamma(a)) * std::exp(-x);
  }
  return std::exp(LnGammaDensity(a, x));
}

Real80 LnGammaDensity(Real80 a, Real80 x) {
  const Real80 lnx = std::log(x);
  if (a <= kStirlingShape) return (a - 1) * lnx - x - LnGamma(a);
  return LnGammaPrefix(GammaShape(a), a, x, lnx) - lnx;
}

Real80 LnGammaRatio(Real80 a, Real80 b) {
  const Real80 s = a + b;
  return (a - 0.5L) * std::log1p(b / a) + b * std::log(s) - b + StirlingCorrection(s) -
         StirlingCorrection(a);
}

BetaShapeTerm BetaShape(Real80 a, Real80 b) {
  const bool largeA = a > kStirlingShape;
  const bool largeB = b > kStirlingShape;
  if (largeA && largeB) {
    const Real80 s = a + b;
    return {true, 0.5L * (std::log(a) + std::log(b / s)) - kLnSqrt2Pi - StirlingCorrection(a) -
                      StirlingCorrection(b) + StirlingCorrection(s)};
  }
  if (largeA) return {false, LnGammaRatio(a, b) - LnGamma(b)};
  if (largeB) return {false, LnGammaRatio(b, a) - LnGamma(a)};
  return {false, LnGamma(a + b) - LnGamma(a) - LnGamma(b)};
}

Real80 LnBetaPrefix(const BetaShapeTerm& shape, Real80 a, Real80 b, Real80 x, Real80 y, Real80 lnx,
                    Real80 lny) {
  if (!shape.stirling) return a * lnx + b * lny + shape.term;
  // Around the mode x0 = a/s the two logarithms cancel to first order: a (x/x0 - 1) and
  // b (y/y0 - 1) sum to 0, so only their second-order remainders are kept.
  const Real80 s = a + b;
  const Real80 d1 = std::fma(s, x, -a) / a;
  const Real80 d2 = std::fma(s, y, -b) / b;
  return a * LnRatioMinusDiff(s * x / a, d1) + b * LnRatioMinusDiff(s * y / b, d2) + shape.term;
}

Real80 LnOfSide(Real80 x, Real80 y) {
  return x < 0.5L ? std::log(x) : std::log1p(-y);
}

Real80 LnBetaDensity(Real80 a, Real80 b, Real80 x, Real80 y) {
  const Real80 lnx = LnOfSide(x, y);
  const Real80 lny = LnOfSide(y, x);
  return LnBetaPrefix(BetaShape(a, b), a, b, x, y, lnx, lny) - lnx - lny;
}

Real80 LnGamma1p(Real80 a) {
  if (a < 0.5L) return LnGamma2p(a) - std::log1p(a);
  return LnGamma2p(a - 1);
}

}  // namespace pentro
