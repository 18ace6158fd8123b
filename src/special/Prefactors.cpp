// SPDX-License-Identifier: GPL-3.0-or-later
#include "special/Prefactors.h"

#include <cmath>

#include "special/GammaFunctions.h"

namespace pentro {

namespace {

// Below this |d| the series of ln(1 + d) - d is used.
constexpr Real80 kSeriesLimit = 0.5L;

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

BetaPoint PointAtX(Real80 x) {
  const ExtendedPair y = TwoSum(1, -x);
  return {{x, 0}, y, PairLog(x), PairLog(y)};
}

BetaPoint PointAtY(Real80 y) {
  const ExtendedPair x = TwoSum(1, -y);
  return {x, {y, 0}, PairLog(x), PairLog(y)};
}

BetaPoint PointOfSides(Real80 x, Real80 y) {
  return x <= y ? PointAtX(x) : PointAtY(y);
}

BetaPoint PointAtRatio(ExtendedPair r) {
  // x = r/(1 + r) and y = 1/(1 + r), both from the exact 1 + r; the logarithms from r and 1 + r.
  const ExtendedPair onePlus = PairAdd(r, 1);
  const ExtendedPair lnOnePlus = PairLog(onePlus);
  return {PairDiv(r, onePlus), PairDiv(ExtendedPair{1, 0}, onePlus),
          PairAdd(PairLog(r), PairNeg(lnOnePlus)), PairNeg(lnOnePlus)};
}

BetaPoint Exchanged(const BetaPoint& p) {
  return {p.y, p.x, p.lny, p.lnx};
}

BetaShapeTerm BetaShape(Real80 a, Real80 b) {
  ExtendedPair l = PairAdd(LnGammaPair(a), LnGammaPair(b));
  return {PairAdd(l, PairNeg(LnGammaPair(TwoSum(a, b))))};
}

ExtendedPair LnBetaPrefix(const BetaShapeTerm& shape, Real80 a, Real80 b, const BetaPoint& p) {
  const ExtendedPair sum = PairAdd(PairMul(p.lnx, a), PairMul(p.lny, b));
  return PairAdd(sum, PairNeg(shape.lnBeta));
}

Real80 BetaDensity(Real80 a, Real80 b, const BetaPoint& p) {
  ExtendedPair l = LnBetaPrefix(BetaShape(a, b), a, b, p);
  l = PairAdd(l, PairNeg(PairAdd(p.lnx, p.lny)));
  return PairExp(l);
}

}  // namespace pentro
