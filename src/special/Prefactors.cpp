// SPDX-License-Identifier: GPL-3.0-or-later
#include "special/Prefactors.h"

#include <cmath>

#include "special/GammaFunctions.h"

namespace pentro {

namespace {

// Below this |d| the series of ln(1 + d) - d is used.
constexpr Real80 kSeriesLimit = 0.5L;
// The binary exponent below which a power of a pair would come near the end of the extended
// range, where the trailing part of a pair is no longer normal.
constexpr long kPowerRange = -16000;

// From this argument on, ln(gamma(b + a) / gamma(b)) is Stirling's series; below it the
// recurrence takes it there.
constexpr Real80 kRatioStirling = 32;
// Below this d, ln(1 + d) is d plus the plain series of ln(1 + d) - d.
constexpr Real80 kLog1pSeries = 0x1p-16L;

// ln(1 + d) for d >= 0 in pairs.
ExtendedPair PairLog1p(ExtendedPair d) {
  if (d.hi < kLog1pSeries) return PairAdd(d, Log1pMinus(d.hi));
  return PairLog(PairAdd(d, 1));
}

// ln(1 + u) - u for 0 <= u <= 1/32 in pairs: -u^2/2 exactly, and the rest, about u^3/3, in plain
// extended arithmetic.
ExtendedPair PairLog1pMinus(ExtendedPair u) {
  Real80 h = 0;
  for (int j = 15; j >= 0; --j)
    h = 1 / static_cast<Real80>(j + 3) - u.hi * h;
  const ExtendedPair square = PairMul(u, u);
  return PairAdd(ExtendedPair{-square.hi / 2, -square.lo / 2}, u.hi * u.hi * u.hi * h);
}

bool IsWholeOrHalf(Real80 a) {
  return a > 0 && a <= kPowerShape && 2 * a == std::floor(2 * a);
}

// The square root of a pair, from the extended one and the exact remainder of its square.
ExtendedPair PairSqrt(ExtendedPair v) {
  const Real80 s = std::sqrt(v.hi);
  const ExtendedPair r = PairAdd(v, PairNeg(TwoProduct(s, s)));
  return FastTwoSum(s, r.hi / (2 * s));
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

ExtendedPair LnGammaRatio(Real80 b, Real80 a) {
  // Below kRatioStirling by the recurrence: the ratio at b is the ratio at c = b + m divided by
  // the product of (b + k + a)/(b + k) for k < m, 1 + d/q with q the product of the b + k and d
  // the excess of the other product over it, which grows as d (b + k + a) + a q: every term
  // positive, so that d keeps its digits however small a is, and one quotient at the end.
  ExtendedPair d;
  ExtendedPair q = {1, 0};
  ExtendedPair c = {b, 0};
  while (c.hi < kRatioStirling) {
    d = PairAdd(PairMul(d, PairAdd(c, a)), PairMul(q, a));
    q = PairMul(q, c);
    c = PairAdd(c, 1);
  }
  // From c on by Stirling's series, its large terms taken as the differences they make: with
  // u = a/c, (c - 1/2) ln(1 + u) + a (ln(c + a) - 1) = a ln(c + a) + c (ln(1 + u) - u)
  // - ln(1 + u)/2, all in pairs, and the change of the correction, beta_j c^(1-2j) ((1 +
  // u)^(1-2j) - 1) with beta_j = B_2j / (2j (2j - 1)), at most a/12288, in plain arithmetic.
  constexpr Real80 kBeta[] = {1.0L / 12,         -1.0L / 360,        1.0L / 1260, -1.0L / 1680,
                              1.0L / 1188,       -691.0L / 360360,   1.0L / 156,  -3617.0L / 122400,
                              43867.0L / 244188, -174611.0L / 125400};
  const ExtendedPair u = PairDiv(ExtendedPair{a, 0}, c);
  const ExtendedPair minus = PairLog1pMinus(u);
  const ExtendedPair log1p = PairAdd(u, minus);
  const Real80 lnu = std::log1p(u.hi);
  Real80 change = 0;
  Real80 power = 1 / c.hi;
  const Real80 inverseSquare = power * power;
  Real80 order = 1;
  for (Real80 beta : kBeta) {
    change += beta * power * std::expm1(-order * lnu);
    power *= inverseSquare;
    order += 2;
  }
  ExtendedPair sum = PairMul(PairLog(PairAdd(c, a)), a);
  sum = PairAdd(sum, PairMul(minus, c));
  sum = PairAdd(sum, ExtendedPair{-log1p.hi / 2, -log1p.lo / 2});
  sum = PairAdd(sum, change);
  if (d.hi == 0) return sum;
  return PairAdd(sum, PairNeg(PairLog1p(PairDiv(d, q))));
}

GammaShapeTerm GammaShape(Real80 a) {
  return {LnGammaPair(a)};
}

ExtendedPair LnGammaPrefix(const GammaShapeTerm& shape, Real80 a, Real80 x, ExtendedPair lnx) {
  // a ln x and x are each up to 1E10 times larger than their difference for the largest shapes;
  // in pairs the difference keeps its digits.
  const ExtendedPair sum = PairAdd(PairMul(lnx, a), -x);
  return PairAdd(sum, PairNeg(shape.lnGamma));
}

Real80 GammaPrefix(const GammaShapeTerm& shape, Real80 a, Real80 x, ExtendedPair lnx) {
  return PairExp(LnGammaPrefix(shape, a, x, lnx));
}

Real80 GammaDensity(Real80 a, Real80 x) {
  const ExtendedPair lnx = PairLog(x);
  return PairExp(PairAdd(LnGammaPrefix(GammaShape(a), a, x, lnx), PairNeg(lnx)));
}

const ExtendedPair& BetaPoint::LnX() const {
  if (!hasLogs_) ComputeLogs();
  return lnx_;
}

const ExtendedPair& BetaPoint::LnY() const {
  if (!hasLogs_) ComputeLogs();
  return lny_;
}

void BetaPoint::ComputeLogs() const {
  if (fromRatio_) {
    // ln x = ln r - ln(1 + r) and ln y = -ln(1 + r), from the exact 1 + r.
    const ExtendedPair lnOnePlus = PairLog(PairAdd(ratio_, 1));
    const ExtendedPair lnOver = PairAdd(PairLog(ratio_), PairNeg(lnOnePlus));
    lnx_ = exchanged_ ? PairNeg(lnOnePlus) : lnOver;
    lny_ = exchanged_ ? lnOver : PairNeg(lnOnePlus);
  } else {
    lnx_ = PairLog(x);
    lny_ = PairLog(y);
  }
  hasLogs_ = true;
}

BetaPoint PointAtX(Real80 x) {
  return {{x, 0}, TwoSum(1, -x)};
}

BetaPoint PointAtY(Real80 y) {
  return {TwoSum(1, -y), {y, 0}};
}

BetaPoint PointOfSides(Real80 x, Real80 y) {
  return x <= y ? PointAtX(x) : PointAtY(y);
}

BetaPoint PointAtRatio(ExtendedPair r) {
  // x = r/(1 + r) and y = 1/(1 + r), both from the exact 1 + r.
  const ExtendedPair onePlus = PairAdd(r, 1);
  BetaPoint p(PairDiv(r, onePlus), PairDiv(ExtendedPair{1, 0}, onePlus));
  p.fromRatio_ = true;
  p.ratio_ = r;
  return p;
}

BetaPoint Exchanged(const BetaPoint& p) {
  BetaPoint e = p;
  e.x = p.y;
  e.y = p.x;
  e.exchanged_ = !p.exchanged_;
  e.lnx_ = p.lny_;
  e.lny_ = p.lnx_;
  return e;
}

BetaShapeTerm BetaShape(Real80 a, Real80 b) {
  ExtendedPair l = PairAdd(LnGammaPair(a), LnGammaPair(b));
  return {PairAdd(l, PairNeg(LnGammaPair(TwoSum(a, b))))};
}

ExtendedPair PairPower(ExtendedPair v, Real80 a) {
  auto n = static_cast<unsigned long>(a);
  ExtendedPair result = {1, 0};
  ExtendedPair base = v;
  while (n != 0) {
    if (n & 1) result = PairMul(result, base);
    n >>= 1;
    if (n != 0) base = PairMul(base, base);
  }
  if (a != std::floor(a)) result = PairMul(result, PairSqrt(v));
  return result;
}

bool HasPowerPrefix(Real80 a, Real80 b) {
  return IsWholeOrHalf(a) && IsWholeOrHalf(b) && (a == std::floor(a) || b == std::floor(b));
}

ExtendedPair InverseBetaProduct(Real80 a, Real80 b) {
  // 1 / B(n, c) = c (c + 1) ... (c + n - 1) / (n - 1)! for a whole n: both products in pairs, four
  // factors at a time, whose plain product is exact (the factors are halves below 2000, so four of
  // them take at most 48 bits), and one quotient at the end.
  const bool aWhole = a == std::floor(a);
  const bool bWhole = b == std::floor(b);
  const Real80 n = aWhole && (!bWhole || a <= b) ? a : b;
  const Real80 c = n == a ? b : a;
  ExtendedPair rising = {1, 0};
  ExtendedPair factorial = {1, 0};
  for (Real80 k = 0; k < n; k += 4) {
    Real80 up = 1;
    Real80 down = 1;
    for (Real80 j = k; j < k + 4 && j < n; ++j) {
      up *= c + j;
      if (j > 0) down *= j;
    }
    rising = PairMul(rising, up);
    factorial = PairMul(factorial, down);
  }
  return PairDiv(rising, factorial);
}

bool PowerInRange(ExtendedPair v, Real80 a) {
  return std::isnormal(v.hi) && a * static_cast<Real80>(std::ilogb(v.hi) - 1) > kPowerRange;
}

bool PowerProduct(Real80 a, Real80 b, const BetaPoint& p, ExtendedPair& power) {
  if (!(std::isnormal(p.x.hi) && std::isnormal(p.y.hi))) return false;
  const long ex = std::ilogb(p.x.hi);
  const long ey = std::ilogb(p.y.hi);
  if (!(a * static_cast<Real80>(ex - 1) + b * static_cast<Real80>(ey - 1) > kPowerRange))
    return false;
  power = PairMul(PairPower(p.x, a), PairPower(p.y, b));
  return true;
}

ExtendedPair LnBetaPrefix(const BetaShapeTerm& shape, Real80 a, Real80 b, const BetaPoint& p) {
  const ExtendedPair sum = PairAdd(PairMul(p.LnX(), a), PairMul(p.LnY(), b));
  return PairAdd(sum, PairNeg(shape.lnBeta));
}

Real80 BetaDensity(Real80 a, Real80 b, const BetaPoint& p) {
  ExtendedPair l = LnBetaPrefix(BetaShape(a, b), a, b, p);
  l = PairAdd(l, PairNeg(PairAdd(p.LnX(), p.LnY())));
  return PairExp(l);
}

}  // namespace pentro
