// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "base/Exceptions.h"
#include "special/DistributionFamilies.h"
#include "special/GammaFunctions.h"
#include "special/InverseSolver.h"
#include "special/Prefactors.h"

// The beta distribution and the binomial one, whose cumulative function is an incomplete beta
// function in its shape k + 1.
namespace pentro {

namespace {

// Within this distance of an end the curvature of the beta inverse is left out, so that it cannot
// overflow.
constexpr Real80 kCurvatureFloor = 1E-4000L;
// Step of the forward difference of the binomial inverse, relative to n + 1.
constexpr Real80 kBinomialStep = 1.0E-5L;
// Below this distance, relative to n + 1, two points of the binomial inverse give no chord.
constexpr Real80 kSecantFloor = 1.0E-12L;
// Two points whose solved tails differ by more than this part give no chord.
constexpr Real80 kChordSpan = 0.01L;
// The density of two whole shapes up to this one is a plain product (its rounding, a few ulps,
// only moves the steps of the inverse, not the point they settle on).
constexpr Real80 kProductShape = 29;

bool IsSmallWhole(Real80 a) {
  return a >= 1 && a <= kProductShape && a == std::floor(a);
}

// x with I_x(a, b) = p, bracketed around the mean and widened towards 0 and 1.
class BetaInverseProblem : public InverseProblem {
 public:
  BetaInverseProblem(SpecialFunctions& sf, Real80 a, Real80 b, Real80 start)
      : sf_(sf),
        a_(a),
        b_(b),
        start_(start),
        shape_(BetaShape(a, b)),
        whole_(IsSmallWhole(a) && IsSmallWhole(b)) {
    // 1 / B(a, b) = (a + b - 1)! / ((a - 1)! (b - 1)!) = a C(a + b - 1, a), exact in a product.
    if (!whole_) return;
    inverseBeta_ = b_;
    for (Real80 k = 1; k < a_; ++k)
      inverseBeta_ = inverseBeta_ * (b_ + k) / k;
  }
  Tails At(Real80 x) override { return sf_.BetaPair(a_, b_, x, 1 - x); }
  Real80 Slope(Real80 x, const Tails&) override {
    if (!(x > 0 && x < 1)) return 0;
    // x^(a-1) (1-x)^(b-1) (a + b - 1)! / ((a - 1)! (b - 1)!) as a product.
    if (whole_) {
      const Real80 y = 1 - x;
      Real80 power = inverseBeta_;
      for (Real80 k = 1; k < a_; ++k)
        power *= x;
      for (Real80 k = 1; k < b_; ++k)
        power *= y;
      return power;
    }
    // x^(a-1) (1-x)^(b-1) / B(a, b), with ln B(a, b) computed once.
    const BetaPoint p = PointOfSides(x, 1 - x);
    return PairExp(PairAdd(LnBetaPrefix(shape_, a_, b_, p), PairNeg(PairAdd(p.LnX(), p.LnY()))));
  }
  // The density's logarithmic derivative, (a - 1)/x - (b - 1)/(1 - x), away from the ends.
  Real80 Curvature(Real80 x) override {
    if (!(x > kCurvatureFloor && 1 - x > kCurvatureFloor)) return 0;
    return (a_ - 1) / x - (b_ - 1) / (1 - x);
  }
  bool Start(Real80 lower, Real80 upper, Real80& x) override {
    // A guess of the caller's.
    if (start_ > 0 && start_ < 1) {
      x = start_;
      return true;
    }
    // Shapes below 1 put poles at the ends, where Newton's steps need the bracket.
    if (a_ < 1 || b_ < 1) return false;
    // The Gaussian of the mean and variance with the first term of Cornish and Fisher's skew.
    const Real80 n = a_ + b_;
    const Real80 mean = a_ / n;
    const Real80 spread = std::sqrt(a_ * b_ / (n * n * (n + 1)));
    const Real80 skew = 2 * (b_ - a_) * std::sqrt(n + 1) / ((n + 2) * std::sqrt(a_ * b_));
    const Real80 z = GaussianQuantile(lower, upper);
    x = mean + spread * (z + skew * (z * z - 1) / 6);
    // In a far tail I ~ x^a / (a B(a, b)), 1 - I ~ (1-x)^b / (b B(a, b)).
    const Real80 lnBeta = PairValue(shape_.lnBeta);
    if (lower <= upper) {
      const Real80 small = std::exp((std::log(lower) + std::log(a_) + lnBeta) / a_);
      if (!(x > 0) || small < mean / 4) x = small;
    } else {
      const Real80 small = std::exp((std::log(upper) + std::log(b_) + lnBeta) / b_);
      if (!(x < 1) || small < (1 - mean) / 4) x = 1 - small;
    }
    return x > 0 && x < 1;
  }
  void StartBracket(Real80 p, Real80& x1, Real80& x2, Real80& x) override {
    const Real80 m = a_ / (a_ + b_);
    x1 = p * m;
    x2 = m + p * (1 - m);
    x = m;
  }
  Real80 WidenUp(Real80 x2) override { return x2 + (1 - x2) / 2; }
  Real80 WidenDown(Real80 x1) override { return x1 / 2; }
  Real80 UpperEnd() override { return 1; }
  bool LnLower(Real80 x, ExtendedPair& ln) override {
    // For a < 1 and x <= 1/2, I = x^a gamma(a + b) / (gamma(1 + a) gamma(b)) (1 + a S),
    // S = sum over n >= 1 of (1 - b)_n x^n / (n! (a + n)): ln I to the relative accuracy of its
    // parts, where x ~ I^(1/a) would multiply the rounding of I by 1/a. The terms' magnitudes sum
    // to about (1 + x)^(b - 1), at most e with (b - 1) x <= 1, so S keeps its digits.
    if (!(a_ < 1 && x > 0 && x <= 0.5L && (b_ - 1) * x <= 1)) return false;
    Real80 sum = 0;
    Real80 term = 1;
    for (int n = 1; n < 1000; ++n) {
      term *= (n - b_) * x / n;
      const Real80 part = term / (a_ + n);
      sum += part;
      if (std::fabs(part) < 1E-22L * std::fabs(sum) || term == 0) break;
    }
    const Real80 shapes = LnGammaShift(b_, a_) - LnGamma1p(a_);
    ln = PairAdd(PairAdd(PairMul(PairLog(x), a_), shapes), std::log1p(a_ * sum));
    return true;
  }

 private:
  SpecialFunctions& sf_;
  Real80 a_;
  Real80 b_;
  Real80 start_;
  BetaShapeTerm shape_;
  bool whole_;
  Real80 inverseBeta_ = 1;  // 1 / B(a, b) of two whole shapes
};

// s = k + 1 with pbin(k) = 1 - I_p(s, N - s) = P, N = n + 1.
class BinomialInverseProblem : public InverseProblem {
 public:
  BinomialInverseProblem(SpecialFunctions& sf, Real80 n, Real80 p)
      : sf_(sf), total_(n + 1), p_(p) {}
  Tails At(Real80 s) override {
    // The ends, where a shape vanishes, are the limits of the tails (the last steps may try the
    // upper one).
    Tails t = {0, 1};
    if (s >= total_) {
      t = {1, 0};
    } else if (s > 0) {
      const Tails beta = sf_.BetaPair(s, total_ - s, p_, 1 - p_);
      t = {beta.upper, beta.lower};
    }
    before_ = last_;
    last_ = {s, t, true};
    return t;
  }
  Real80 Slope(Real80 s, const Tails& at) override {
    // The chord to the point evaluated before this one, where the solved tail differs there by
    // less than kChordSpan of its value: every evaluation after the first then gives a step (the
    // steps converge as the secant method's, faster per evaluation than Newton's with a
    // difference quotient). Farther away the chord of a steep tail would be far from its slope;
    // closer than kSecantFloor its difference would be rounding, and the last slope serves.
    if (before_.valid && last_.valid && last_.at == s) {
      const bool onLower = at.lower <= at.upper;
      const Real80 side = onLower ? at.lower : at.upper;
      const Real80 change =
          onLower ? at.lower - before_.tails.lower : before_.tails.upper - at.upper;
      const Real80 d = s - before_.at;
      if (std::fabs(change) <= kChordSpan * side) {
        if (std::fabs(d) >= kSecantFloor * total_) {
          const Real80 chord = change / d;
          if (chord > 0 && std::isfinite(chord)) return slope_ = chord;
        } else if (slope_ > 0) {
          return slope_;
        }
      }
    }
    // The difference steps towards the middle, so that s + h stays inside (0, N).
    const Real80 h = s < total_ / 2 ? kBinomialStep * total_ : -kBinomialStep * total_;
    return slope_ = ForwardDifference(*this, s, at, h);
  }
  bool Start(Real80 lower, Real80 upper, Real80& s) override {
    // Cornish and Fisher's expansion to the skew term, with the continuity correction of a
    // discrete k: pbin(k) ~ Phi((k + 1/2 - np) / sqrt(npq)).
    const Real80 n = total_ - 1;
    const Real80 q = 1 - p_;
    const Real80 spread = std::sqrt(n * p_ * q);
    if (!(spread > 0)) return false;
    const Real80 skew = (q - p_) / spread;
    const Real80 z = GaussianQuantile(lower, upper);
    s = n * p_ + 0.5L + spread * (z + skew * (z * z - 1) / 6);
    return s > 0 && s < total_;
  }
  void StartBracket(Real80 prob, Real80& x1, Real80& x2, Real80& x) override {
    x = total_ * p_;
    x1 = prob * x;
    x2 = x + prob * (total_ - x);
    // A probability that rounds to 1 would put the end on N, where the shape N - s is 0.
    if (x2 >= total_) x2 = x + (total_ - x) / 2;
  }
  Real80 WidenUp(Real80 x2) override { return x2 + (total_ - x2) / 2; }
  Real80 WidenDown(Real80 x1) override { return x1 / 2; }
  Real80 UpperEnd() override { return total_; }

 private:
  struct Evaluation {
    Real80 at = 0;
    Tails tails;
    bool valid = false;
  };

  SpecialFunctions& sf_;
  Real80 total_;
  Real80 p_;
  Evaluation last_;
  Evaluation before_;
  Real80 slope_ = 0;  // the last slope given
};

// The trial count and success probability of every binomial function: a probability strictly
// inside (0, 1) and n > -1.
void CheckBinomial(Real80 n, Real80 p) {
  if (!(p > 0 && p < 1) || !(n > -1)) throw Arg_Exception();
}

Real80 InverseBinomial(SpecialFunctions& sf, Real80 n, Real80 p, Real80 lower, Real80 upper) {
  if (upper == 0) return n;
  if (lower == 0) return -1;
  BinomialInverseProblem problem(sf, n, p);
  return SolveInverse(sf, sf.Memos().binomial, p, n, problem, lower, upper, 1) - 1;
}

}  // namespace

Real80 InverseBeta(SpecialFunctions& sf, Real80 a, Real80 b, Real80 lower, Real80 upper,
                   Real80 start) {
  if (lower == 0) return 0;
  if (upper == 0) return 1;
  BetaInverseProblem problem(sf, a, b, start);
  return SolveInverse(sf, sf.Memos().beta, a, b, problem, lower, upper, 0);
}

Real80 Fbet(Real80 x, Real80 a, Real80 b) {
  CheckPositive(a);
  CheckPositive(b);
  if (x > 0 && x < 1) return BetaDensity(a, b, PointOfSides(x, 1 - x));
  // At an end the density is 0, or, for a shape of exactly 1, the other shape.
  if (x == 0 && a > 1) return 0;
  if (x == 0 && a == 1) return b;
  if (x == 1 && b > 1) return 0;
  if (x == 1 && b == 1) return a;
  throw Arg_Exception();
}

Real80 Pbet(SpecialFunctions& sf, Real80 x, Real80 a, Real80 b) {
  CheckPositive(a);
  CheckPositive(b);
  return sf.BetaI(a, b, x);
}

Real80 Qbet(SpecialFunctions& sf, Real80 x, Real80 a, Real80 b) {
  CheckPositive(a);
  CheckPositive(b);
  return sf.BetaIC(a, b, x);
}

Real80 Ipbet(SpecialFunctions& sf, Real80 p, Real80 a, Real80 b) {
  CheckPositive(a);
  CheckPositive(b);
  if (!(p >= 0 && p <= 1)) throw Arg_Exception();
  return InverseBeta(sf, a, b, p, 1 - p);
}

Real80 Iqbet(SpecialFunctions& sf, Real80 p, Real80 a, Real80 b) {
  CheckPositive(a);
  CheckPositive(b);
  if (!(p >= 0 && p <= 1)) throw Arg_Exception();
  return InverseBeta(sf, a, b, 1 - p, p);
}

Real80 Fbin(Real80 k, Real80 n, Real80 p) {
  if (!(p > 0 && p < 1)) throw Arg_Exception();
  // Beyond these the gamma functions of the binomial coefficient change sign.
  if (!(k > -1) || !(n - k > -1) || !(n > -1)) throw Arg_Exception();
  // C(n, k) p^k q^(n - k) as one exponential of a sum kept in pairs, the arguments n + 1, k + 1
  // and n - k + 1 and the power n - k taken exactly.
  const ExtendedPair rest = TwoSum(n, -k);
  ExtendedPair l = PairAdd(LnGammaPair(TwoSum(n, 1)), PairNeg(LnGammaPair(TwoSum(k, 1))));
  l = PairAdd(l, PairNeg(LnGammaPair(PairAdd(rest, 1))));
  l = PairAdd(l, PairMul(PairLog(p), k));
  l = PairAdd(l, PairMul(PairLog(TwoSum(1, -p)), rest));
  return PairExp(l);
}

Real80 Pbin(SpecialFunctions& sf, Real80 k, Real80 n, Real80 p) {
  if (k + 1 > 0 && n > k) return sf.BetaPair(k + 1, n - k, p, 1 - p).upper;
  if (k == -1) return 0;
  if (k == n) return 1;
  throw Arg_Exception();
}

Real80 Qbin(SpecialFunctions& sf, Real80 k, Real80 n, Real80 p) {
  if (k + 1 > 0 && n > k) return sf.BetaPair(k + 1, n - k, p, 1 - p).lower;
  if (k == -1) return 1;
  if (k == n) return 0;
  throw Arg_Exception();
}

Real80 Ipbin(SpecialFunctions& sf, Real80 prob, Real80 n, Real80 p) {
  CheckBinomial(n, p);
  if (!(prob >= 0 && prob <= 1)) throw Arg_Exception();
  return InverseBinomial(sf, n, p, prob, 1 - prob);
}

Real80 Iqbin(SpecialFunctions& sf, Real80 prob, Real80 n, Real80 p) {
  CheckBinomial(n, p);
  if (!(prob >= 0 && prob <= 1)) throw Arg_Exception();
  return InverseBinomial(sf, n, p, 1 - prob, prob);
}

}  // namespace pentro
