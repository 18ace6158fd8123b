// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "base/Exceptions.h"
#include "special/DistributionFamilies.h"
#include "special/ExpPair.h"
#include "special/GammaFunctions.h"
#include "special/InverseSolver.h"
#include "special/Prefactors.h"
#include "special/WholeShapeGamma.h"

// The gamma distribution and the two that rest on the incomplete gamma function: chi square
// (a gamma of shape n/2 at x/2) and Poisson (a gamma in its shape k + 1).
namespace pentro {

namespace {

// Start of the bracket of a new gamma inverse.
constexpr Real80 kGammaBracketStart = 1.0E-8L;
// Below this x the curvature of the gamma inverse is left out, so that it cannot overflow.
constexpr Real80 kCurvatureFloor = 1E-4000L;
// Step of the forward difference of the Poisson inverse, relative to lambda.
constexpr Real80 kPoissonStep = 1.0E-5L;
// The density of a whole shape up to this one, for x in this range, is a plain product (its
// rounding, a few ulps, only moves the steps of the inverse, not the point they settle on).
constexpr Real80 kProductShape = 29;
constexpr Real80 kProductLow = 1E-100L;
constexpr Real80 kProductHigh = 11000;
// Halley's steps of the inverse of a whole shape: at most this many, each kept within this factor
// of the last x; once a step is below this part of x the next one is the last.
constexpr int kMaxHalleySteps = 40;
constexpr Real80 kHalleyStepFactor = 8;
constexpr Real80 kHalleySettled = 0x1p-25L;

// x with P(a, x) = p: x grows from the bracket [1E-8, a/4] by doubling and halving.
class GammaInverseProblem : public InverseProblem {
 public:
  GammaInverseProblem(SpecialFunctions& sf, Real80 a)
      : sf_(sf), a_(a), whole_(a >= 1 && a <= kProductShape && a == std::floor(a)) {
    for (Real80 k = 2; k < a_ && whole_; ++k)
      factorial_ *= k;
  }
  Tails At(Real80 x) override { return sf_.GammaPQ(a_, x); }
  Real80 Slope(Real80 x, const Tails&) override {
    if (!(x > 0)) return 0;
    if (whole_ && x >= kProductLow && x <= kProductHigh) return WholeSlope(x, std::exp(-x));
    // x^(a-1) e^-x / gamma(a), with ln gamma(a) computed once, when it is first needed.
    if (!hasShape_) {
      shape_ = GammaShape(a_);
      hasShape_ = true;
    }
    const ExtendedPair lnx = PairLog(x);
    return PairExp(PairAdd(LnGammaPrefix(shape_, a_, x, lnx), PairNeg(lnx)));
  }
  // x^(a-1) e^-x / (a - 1)! of a whole shape as a product, given e^-x.
  Real80 WholeSlope(Real80 x, Real80 expNegX) const {
    Real80 power = 1;
    for (Real80 k = 1; k < a_; ++k)
      power *= x;
    return expNegX * power / factorial_;
  }
  void StartBracket(Real80, Real80& x1, Real80& x2, Real80& x) override {
    x1 = kGammaBracketStart;
    x2 = a_ / 4;
    x = (x1 + x2) / 2;
  }
  Real80 WidenUp(Real80 x2) override { return 2 * x2; }
  Real80 WidenDown(Real80 x1) override { return x1 / 2; }
  // The density's logarithmic derivative, (a - 1)/x - 1 (0 where it would leave the range).
  Real80 Curvature(Real80 x) override { return x > kCurvatureFloor ? (a_ - 1) / x - 1 : 0; }
  bool Start(Real80 lower, Real80 upper, Real80& x) override {
    // Wilson and Hilferty: (x/a)^(1/3) is nearly Gaussian with mean 1 - 1/(9a) and variance
    // 1/(9a).
    const Real80 s = 1 / (9 * a_);
    const Real80 w = 1 - s + GaussianQuantile(lower, upper) * std::sqrt(s);
    x = w > 0 ? a_ * w * w * w : 0;
    if (lower <= upper) {
      // Far in the lower tail P ~ x^a / gamma(a + 1), which puts a lower bound on the root.
      // ln gamma(a + 1) of a whole shape is ln a!, of its plain product.
      const Real80 lnGamma = whole_ ? std::log(factorial_ * a_) : LnGamma(a_ + 1);
      const Real80 small = std::exp((std::log(lower) + lnGamma) / a_);
      if (!(x > 0) || small < 0.2L * (a_ + 1)) x = small;
    } else if (a_ < 1 && upper < 0.05L) {
      // Far in the upper tail of a small shape Q ~ x^(a-1) e^-x / gamma(a).
      const Real80 l = -std::log(upper);
      const Real80 far = l + (a_ - 1) * std::log(l) - LnGamma(a_);
      if (far > 0) x = far;
    }
    return x > 0 && std::isfinite(x);
  }
  bool LnLower(Real80 x, ExtendedPair& ln) override {
    // For a < 1 and x < 1, P = x^a / gamma(1 + a) (1 + a S), S = sum over n >= 1 of
    // (-x)^n / (n! (a + n)): ln P = a ln x - ln gamma(1 + a) + log1p(a S), each part to its own
    // relative accuracy, where x ~ P^(1/a) would multiply the rounding of P by 1/a.
    if (!(a_ < 1 && x > 0 && x < 1)) return false;
    Real80 sum = 0;
    Real80 term = 1;
    for (int n = 1; n < 100; ++n) {
      term *= -x / n;
      const Real80 part = term / (a_ + n);
      sum += part;
      if (std::fabs(part) < 1E-22L * std::fabs(sum)) break;
    }
    ln = PairAdd(PairAdd(PairMul(PairLog(x), a_), -LnGamma1p(a_)), std::log1p(a_ * sum));
    return true;
  }

 private:
  SpecialFunctions& sf_;
  Real80 a_;
  GammaShapeTerm shape_;
  bool hasShape_ = false;
  bool whole_;
  Real80 factorial_ = 1;  // (a - 1)! of a whole shape
};

// s = k + 1 with ppoi(k) = Q(s, lambda) = p; the lower tail of the Poisson variable is the upper
// incomplete gamma function of its shape.
class PoissonInverseProblem : public InverseProblem {
 public:
  PoissonInverseProblem(SpecialFunctions& sf, Real80 lambda) : sf_(sf), lambda_(lambda) {}
  Tails At(Real80 s) override {
    const Tails t = sf_.GammaPQ(s, lambda_);
    return {t.upper, t.lower};
  }
  Real80 Slope(Real80 s, const Tails& at) override {
    return ForwardDifference(*this, s, at, kPoissonStep * lambda_);
  }
  void StartBracket(Real80, Real80& x1, Real80& x2, Real80& x) override {
    x1 = 0.2L * lambda_;
    x2 = 0.5L * lambda_;
    x = (x1 + x2) / 2;
  }
  Real80 WidenUp(Real80 x2) override { return 2 * x2; }
  Real80 WidenDown(Real80 x1) override { return x1 / 2; }

 private:
  SpecialFunctions& sf_;
  Real80 lambda_;
};

// lambda^k e^-lambda / gamma(k + 1), with k + 1 taken exactly and the logarithm kept in a pair.
Real80 PoissonMass(Real80 k, Real80 lambda) {
  const ExtendedPair l = PairAdd(PairMul(PairLog(lambda), k), -lambda);
  return PairExp(PairAdd(l, PairNeg(LnGammaPair(TwoSum(k, 1)))));
}

Real80 InversePoisson(SpecialFunctions& sf, Real80 lambda, Real80 lower, Real80 upper) {
  if (lower == 0) return -1;
  PoissonInverseProblem problem(sf, lambda);
  return SolveInverse(sf, sf.Memos().poisson, lambda, 0, problem, lower, upper, 1) - 1;
}

// The gamma inverse of a whole shape up to 29, where both tails come as pairs from the finite
// sum (the lower one down to 2^-12): Halley's steps on the smaller tail from the problem's first
// guess, on the tail's logarithm while the tail is more than a factor 2 from its target, then on
// the tail itself until a step is below 2^-25 of x. The residuals are those of the pairs, far
// below the rounding of a tail, and the steps converge cubically, so that the next step, taken
// from that point without evaluating again, lands within rounding of the root; the result
// depends on the probabilities and the shape alone. False where it does not apply (the lower
// tail below 2^-11, x beyond the finite sum's range) or the steps do not settle.
bool WholeShapeInverse(SpecialFunctions& sf, GammaInverseProblem& problem, Real80 a, Real80 lower,
                       Real80 upper, Real80& x) {
  const bool onLower = lower <= upper;
  if (!HasWholeShapeSum(a) || (onLower && lower < 2 * kWholeShapeSmallestLower)) return false;
  if (!problem.Start(lower, upper, x)) return false;
  const Real80 target = onLower ? lower : upper;
  for (int step = 0; step < kMaxHalleySteps; ++step) {
    if (!(x > 0 && x <= kWholeShapeXLimit)) return false;
    sf.Tick();
    const ExtendedPair e = ExpPair(ExtendedPair{-x, 0});
    const ExtendedPair q = WholeShapeUpper(a, x, e);
    const ExtendedPair sidePair = onLower ? PairAdd(PairNeg(q), 1) : q;
    const Real80 side = PairValue(sidePair);
    const Real80 slope = problem.WholeSlope(x, e.hi);
    if (!(side > 0) || !(slope > 0) || !std::isfinite(slope)) return false;
    // The deviation and the logarithm of the side, signed alike, both increase with x.
    const Real80 deviation = PairValue(PairAdd(sidePair, -target));
    const Real80 r = onLower ? deviation : -deviation;
    if (r == 0) return true;
    Real80 dx = 0;
    bool near = false;
    if (side > 2 * target || side < target / 2) {
      const Real80 ln = std::log(side / target);
      dx = (onLower ? ln : -ln) * (side / slope);
    } else {
      const Real80 newton = r / slope;
      const Real80 h = newton * problem.Curvature(x) / 2;
      dx = std::fabs(h) < 0.5L ? newton / (1 - h) : newton;
      near = std::fabs(dx) <= kHalleySettled * x;
    }
    x = std::fmin(std::fmax(x - dx, x / kHalleyStepFactor), x * kHalleyStepFactor);
    if (near) return true;
  }
  return false;
}

}  // namespace

Real80 InverseGamma(SpecialFunctions& sf, Real80 a, Real80 lower, Real80 upper) {
  if (lower == 0) return 0;
  if (upper == 0) throw Arg_Exception();
  GammaInverseProblem problem(sf, a);
  Real80 x = 0;
  if (WholeShapeInverse(sf, problem, a, lower, upper, x)) return x;
  return SolveInverse(sf, sf.Memos().gamma, a, 0, problem, lower, upper, 0);
}

Real80 Fgam(Real80 x, Real80 a) {
  CheckPositive(a);
  if (x > 0) return GammaDensity(a, x);
  if (x == 0 && a == 1) return 1;
  if (x == 0 && a > 1) return 0;
  throw Arg_Exception();
}

Real80 Pgam(SpecialFunctions& sf, Real80 x, Real80 a) {
  CheckPositive(a);
  return sf.GammaP(a, x);
}

Real80 Qgam(SpecialFunctions& sf, Real80 x, Real80 a) {
  CheckPositive(a);
  return sf.GammaQ(a, x);
}

Real80 Ipgam(SpecialFunctions& sf, Real80 p, Real80 a) {
  CheckPositive(a);
  if (!(p >= 0 && p < 1)) throw Arg_Exception();
  return InverseGamma(sf, a, p, 1 - p);
}

Real80 Iqgam(SpecialFunctions& sf, Real80 p, Real80 a) {
  CheckPositive(a);
  if (!(p > 0 && p <= 1)) throw Arg_Exception();
  return InverseGamma(sf, a, 1 - p, p);
}

Real80 Fchi(Real80 x, Real80 n) {
  CheckPositive(n);
  if (x > 0) return GammaDensity(n / 2, x / 2) / 2;
  if (x == 0 && n == 2) return 0.5L;
  if (x == 0 && n > 2) return 0;
  throw Arg_Exception();
}

Real80 Pchi(SpecialFunctions& sf, Real80 x, Real80 n) {
  CheckPositive(n);
  return sf.GammaP(n / 2, x / 2);
}

Real80 Qchi(SpecialFunctions& sf, Real80 x, Real80 n) {
  CheckPositive(n);
  return sf.GammaQ(n / 2, x / 2);
}

Real80 Ipchi(SpecialFunctions& sf, Real80 p, Real80 n) {
  CheckPositive(n);
  return 2 * Ipgam(sf, p, n / 2);
}

Real80 Iqchi(SpecialFunctions& sf, Real80 p, Real80 n) {
  CheckPositive(n);
  return 2 * Iqgam(sf, p, n / 2);
}

Real80 Fpoi(Real80 k, Real80 lambda) {
  if (!(k > -1)) throw Arg_Exception();
  // The logarithm of a mean <= 0.
  if (!(lambda > 0)) throw ArithmeticFault();
  return PoissonMass(k, lambda);
}

Real80 Ppoi(SpecialFunctions& sf, Real80 k, Real80 lambda) {
  if (k + 1 > 0) return sf.GammaQ(k + 1, lambda);
  if (k == -1) return 0;
  throw Arg_Exception();
}

Real80 Qpoi(SpecialFunctions& sf, Real80 k, Real80 lambda) {
  if (k + 1 > 0) return sf.GammaP(k + 1, lambda);
  if (k == -1) return 1;
  throw Arg_Exception();
}

Real80 Ippoi(SpecialFunctions& sf, Real80 p, Real80 lambda) {
  if (!(p >= 0 && p < 1)) throw Arg_Exception();
  return InversePoisson(sf, lambda, p, 1 - p);
}

Real80 Iqpoi(SpecialFunctions& sf, Real80 p, Real80 lambda) {
  if (!(p > 0 && p <= 1)) throw Arg_Exception();
  return InversePoisson(sf, lambda, 1 - p, p);
}

}  // namespace pentro
