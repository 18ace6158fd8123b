// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Real80.h"
#include "numlib/ExtendedPair.h"

// Logarithms of the factors x^a e^-x / gamma(a) and x^a (1-x)^b / B(a, b) that lead the
// incomplete gamma and beta functions and their densities. They are kept in pairs: for large
// shapes their terms are large and cancel, and in the far tails the factor is the exponential
// of a large negative number, whose rounding would otherwise reach the result.
namespace pentro {

// ln(1 + d) - d, accurate also for small |d| (d > -1).
Real80 Log1pMinus(Real80 d);

// ln(gamma(b + a) / gamma(b)) for b > 0 and 0 < a < 1, in pairs, to within about 2^-75 a however
// small a is (the least terms of Stirling's series are plain).
ExtendedPair LnGammaRatio(Real80 b, Real80 a);

// The part of the gamma prefactor that depends on the shape a alone: ln gamma(a).
struct GammaShapeTerm {
  ExtendedPair lnGamma;
};

// The shape part for a (poles of gamma are illegal).
GammaShapeTerm GammaShape(Real80 a);
// ln(x^a e^-x / gamma(a)) for x > 0; lnx is ln x.
ExtendedPair LnGammaPrefix(const GammaShapeTerm& shape, Real80 a, Real80 x, ExtendedPair lnx);
// x^a e^-x / gamma(a) for x > 0; lnx is ln x.
Real80 GammaPrefix(const GammaShapeTerm& shape, Real80 a, Real80 x, ExtendedPair lnx);
// The gamma density x^(a-1) e^-x / gamma(a), for x > 0 and a > 0.
Real80 GammaDensity(Real80 a, Real80 x);

// A point of the incomplete beta function: x and y = 1 - x as pairs (the smaller of the two
// exact, the other the exact complement), with the logarithms of both, computed when first asked
// for (the whole shapes need none).
class BetaPoint {
 public:
  BetaPoint() = default;
  BetaPoint(ExtendedPair x0, ExtendedPair y0) : x(x0), y(y0) {}

  // ln x and ln y.
  const ExtendedPair& LnX() const;
  const ExtendedPair& LnY() const;

  ExtendedPair x;
  ExtendedPair y{1, 0};

 private:
  friend BetaPoint PointAtRatio(ExtendedPair r);
  friend BetaPoint Exchanged(const BetaPoint& p);
  void ComputeLogs() const;

  // A point made from a ratio r = x/y takes its logarithms from r and 1 + r.
  bool fromRatio_ = false;
  // The sides of a point from a ratio have been exchanged (the ratio is y/x).
  bool exchanged_ = false;
  ExtendedPair ratio_;
  mutable bool hasLogs_ = false;
  mutable ExtendedPair lnx_;
  mutable ExtendedPair lny_;
};

// The point x, 1 - x for an exact 0 < x < 1.
BetaPoint PointAtX(Real80 x);
// The point 1 - y, y for an exact 0 < y < 1.
BetaPoint PointAtY(Real80 y);
// The point of the given x and y = 1 - x: the smaller is taken as the exact one.
BetaPoint PointOfSides(Real80 x, Real80 y);
// The point x = r/(1 + r), y = 1/(1 + r) for r > 0 given as a pair.
BetaPoint PointAtRatio(ExtendedPair r);
// The point with the sides exchanged.
BetaPoint Exchanged(const BetaPoint& p);

// The part of the beta prefactor that depends on the shapes a and b alone: ln B(a, b).
struct BetaShapeTerm {
  ExtendedPair lnBeta;
};

// The shape part for a and b (poles of gamma are illegal).
BetaShapeTerm BetaShape(Real80 a, Real80 b);
// ln(x^a y^b / B(a, b)) at a point.
ExtendedPair LnBetaPrefix(const BetaShapeTerm& shape, Real80 a, Real80 b, const BetaPoint& p);
// Shapes up to this one that are whole or half whole have their beta prefactor as a product.
inline constexpr Real80 kPowerShape = 1000;
// True for shapes whose beta prefactor is a product: each whole or half whole, up to kPowerShape,
// at least one of them whole.
bool HasPowerPrefix(Real80 a, Real80 b);
// 1 / B(a, b) as a product, for shapes with HasPowerPrefix.
ExtendedPair InverseBetaProduct(Real80 a, Real80 b);
// v^a for a whole or half whole a up to kPowerShape, by squaring.
ExtendedPair PairPower(ExtendedPair v, Real80 a);
// True where v^a, for 0 < v < 1 and a > 0, stays inside the range in which products of pairs are
// exact (far from the subnormal numbers).
bool PowerInRange(ExtendedPair v, Real80 a);
// x^a y^b as a product of pairs, for shapes with HasPowerPrefix; false where it would leave the
// range of the pairs.
bool PowerProduct(Real80 a, Real80 b, const BetaPoint& p, ExtendedPair& power);
// The beta density x^(a-1) y^(b-1) / B(a, b) at a point.
Real80 BetaDensity(Real80 a, Real80 b, const BetaPoint& p);

}  // namespace pentro
