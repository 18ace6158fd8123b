// SPDX-License-Identifier: GPL-3.0-or-later
#include "special/SpecialFunctions.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Exceptions.h"
#include "special/GammaFunctions.h"
#include "special/WholeShapeGamma.h"

namespace pentro {

namespace {

// No series or continued fraction of a shape up to kMaxShape needs this many steps; a loop that
// reaches it would never converge.
constexpr long kMaxIterations = 100000000;
// The loops run in pairs, so their rounding stays near 2^-120 however many steps they take; they
// stop when the rest is below 2^-68, a thirty-second of an ulp of the result.
constexpr Real80 kPairTolerance = 0x1p-68L;
// A change this small is below the pairs' own rounding.
constexpr Real80 kPairNoise = 0x1p-110L;
// The plain loops of the incomplete gamma function stop when the rest is below this part of the
// sum, a sixteenth of an ulp.
constexpr Real80 kPlainTolerance = 0x1p-68L;
// Up to this x/(a + 1) the series of P is summed in plain extended arithmetic, beyond it in pairs.
constexpr Real80 kPlainSeriesRatio = 0.25L;
// Lentz's guard against a zero denominator.
constexpr Real80 kTiny = 1E-4000L;

// Stops a continued fraction in Lentz's form, whose value is a product of factors 1 + e: once e
// is below the pairs' rounding, or once the rest, estimated from the geometric decrease of the
// last changes, has been below the tolerance twice running (its convergence can slow down
// abruptly, so one estimate alone is not trusted).
class ConvergenceTest {
 public:
  bool Done(Real80 change) {
    const bool small = change < last_ && change * change < kPairTolerance * (last_ - change);
    const bool done = change <= kPairNoise || (small && lastSmall_);
    last_ = change;
    lastSmall_ = small;
    return done;
  }

 private:
  Real80 last_ = 0;
  bool lastSmall_ = false;
};

// |f - 1| of a factor of Lentz's product.
Real80 ChangeOf(ExtendedPair f) {
  return std::fabs((f.hi - 1) + f.lo);
}

// Lentz's guard: a denominator that vanishes is replaced by a tiny one.
ExtendedPair Guarded(ExtendedPair d) {
  return std::fabs(d.hi) < kTiny ? ExtendedPair{kTiny, 0} : d;
}

constexpr ExtendedPair kOne = {1, 0};

// a / b to about 2^-126 relative, for the loops: two quotients, the second from the remainder
// of the first. (PairDiv's third quotient refines what is far below their tolerance.)
ExtendedPair LoopDiv(ExtendedPair a, ExtendedPair b) {
  const Real80 q1 = a.hi / b.hi;
  const ExtendedPair r = PairAdd(a, PairNeg(PairMul(b, q1)));
  return FastTwoSum(q1, r.hi / b.hi);
}

// Raises the arithmetic fault of a loop that would never converge.
void CountIteration(long& n) {
  if (++n > kMaxIterations) throw ArithmeticFault();
}

}  // namespace

void SpecialFunctions::SetPoll(PollCallback poll) {
  poll_ = std::move(poll);
}

void SpecialFunctions::Tick() {
  if (++ticks_ % kPollInterval == 0 && poll_) poll_();
}

Real80 SpecialFunctions::Gamma(Real80 x) const {
  return pentro::Gamma(x);
}

Real80 SpecialFunctions::LnGamma(Real80 x) const {
  return pentro::LnGamma(x);
}

Real80 SpecialFunctions::Factorial(Real80 x) const {
  return pentro::Factorial(x);
}

Real80 SpecialFunctions::Beta(Real80 a, Real80 b) const {
  return pentro::Beta(a, b);
}

Real80 SpecialFunctions::Combinations(Real80 n, Real80 k) const {
  return pentro::Combinations(n, k);
}

Real80 SpecialFunctions::GammaP(Real80 a, Real80 x) {
  return GammaPQ(a, x).lower;
}

Real80 SpecialFunctions::GammaQ(Real80 a, Real80 x) {
  return GammaPQ(a, x).upper;
}

Real80 SpecialFunctions::SmallShapeUpper(Real80 a, Real80 x, ExtendedPair lnx) {
  // Q = 1 - x^a/gamma(1 + a) (1 + a S), S = sum over n >= 1 of (-x)^n / (n! (a + n)); the leading
  // 1 - x^a/gamma(1 + a) is an expm1, so nothing cancels when a is small.
  const Real80 l = PairValue(PairAdd(PairMul(lnx, a), -LnGamma1p(a)));
  Real80 sum = 0;
  Real80 term = 1;
  for (int n = 1; n < 100; ++n) {
    term *= -x / n;
    const Real80 part = term / (a + n);
    sum += part;
    if (std::fabs(part) < 1E-21L * std::fabs(sum)) break;
  }
  return -std::expm1(l) - std::exp(l) * a * sum;
}

namespace {

// 1 - I_x(a, b) for a small shape a, where I is close to 1 and its complement would cancel:
// I = x^a gamma(a + b) / (gamma(1 + a) gamma(b)) (1 + a S), S = sum over n >= 1 of
// (1 - b)_n x^n / (n! (a + n)), and its leading factor is e^L with L small, so 1 - I =
// -expm1(L) - e^L a S. For x <= 0.8, where it is used, S converges at least like 0.8^n.
Real80 SmallShapeBetaUpper(Real80 a, Real80 b, const BetaPoint& p) {
  const Real80 x = p.x.hi;
  const Real80 l = PairValue(PairMul(p.lnx, a)) + (LnGammaShift(b, a) - LnGamma1p(a));
  Real80 sum = 0;
  Real80 term = 1;
  for (int n = 1; n < 10000; ++n) {
    term *= (n - b) * x / n;
    const Real80 part = term / (a + n);
    sum += part;
    if (std::fabs(part) < 1E-22L * std::fabs(sum) || term == 0) break;
  }
  return -std::expm1(l) - std::exp(l) * a * sum;
}

}  // namespace

Tails SpecialFunctions::GammaPQ(Real80 a, Real80 x) {
  if (x < 0) throw Arg_Exception();
  // ln 0 is a division by zero; an infinite x has no prefactor.
  if (x == 0 || !std::isfinite(x)) throw ArithmeticFault();
  if (a > kMaxShape) throw Arg_Exception();
  // A small whole shape: the finite sum of Q, without the logarithms of the prefactor, and P as
  // its exact complement wherever P is not so small that the rounding of Q would reach its
  // digits.
  if (x <= kWholeShapeXLimit && HasWholeShapeSum(a)) {
    const ExtendedPair upper = WholeShapeUpper(a, x);
    const ExtendedPair lower = PairAdd(PairNeg(upper), 1);
    if (x >= a || lower.hi >= kWholeShapeSmallestLower) return {PairValue(lower), PairValue(upper)};
  }
  // A half-whole shape at or above its mean, where Q <= 1/2: the finite sum with erfc(sqrt x).
  if (x >= a && x <= kWholeShapeXLimit && HasHalfShapeSum(a)) {
    const Real80 upper = HalfShapeUpper(a, x);
    return {1 - upper, upper};
  }
  // A large shape with x near it: the uniform expansion, where the loops would take up to a
  // million steps.
  if (a >= kUniformShape && std::fabs(x - a) <= kUniformSpread * a) return UniformGammaTails(a, x);
  if (!gammaP_.hasX || x != gammaP_.lastX) {
    const ExtendedPair lnx = PairLog(x);
    gammaP_.lastX = x;
    gammaP_.lnX = lnx;
    gammaP_.hasX = true;
  }
  if (!gammaP_.hasA || a != gammaP_.lastA) {
    const GammaShapeTerm shape = GammaShape(a);
    gammaP_.lastA = a;
    gammaP_.shapeA = shape;
    gammaP_.hasA = true;
  }
  const Real80 pre = GammaPrefix(gammaP_.shapeA, a, x, gammaP_.lnX);
  const bool smallShape = a > 0 && a < 1;
  long n = 0;

  if (x < a + 1 && !(smallShape && x >= 1)) {
    // Series of P: x^a e^-x / gamma(a) (1 + T) / a with T = sum over n >= 1 of
    // x^n / ((a + 1) ... (a + n)). Once a + n > x the rest after a term t is below
    // t x / (a + n + 1 - x).
    ExtendedPair sum;
    if (x <= kPlainSeriesRatio * (a + 1)) {
      // In plain extended arithmetic: each term carries the rounding of its n ratios, but they
      // fall at least fourfold per step, so that the few first, which make the sum, carry little.
      Real80 term = 1;
      Real80 rest = 0;
      for (Real80 ap = a + 1;; ap += 1) {
        term *= x / ap;
        rest += term;
        Tick();
        if (term * x < kPlainTolerance * rest * (ap + 1 - x) || term == 0) break;
        CountIteration(n);
      }
      sum = LoopDiv(TwoSum(1, rest), ExtendedPair{a, 0});
    } else {
      // The terms fall slowly and the largest come after many ratios: each term t is kept with
      // the error e of its plain value, t_n = t x / (a + n) rounded and e_n = (e x + the exact
      // rounding of t x, of the quotient and of a + n) / (a + n), so that the sum of the terms,
      // corrected by the sum of their errors and of the sum's own roundings, keeps the
      // rounding of a few operations at the end.
      constexpr Real80 kSplitter = 4294967297.0L;  // 2^32 + 1, as in TwoProduct
      const Real80 cx = kSplitter * x;
      const Real80 xh = cx - (cx - x);
      const Real80 xl = x - xh;
      Real80 term = 1;
      Real80 error = 0;
      Real80 rest = 0;
      Real80 correction = 0;
      for (Real80 k = 1;; ++k) {
        const ExtendedPair ap = TwoSum(a, k);
        const Real80 inverse = 1 / ap.hi;
        const Real80 ct = kSplitter * term;
        const Real80 th = ct - (ct - term);
        const Real80 tl = term - th;
        const Real80 product = term * x;
        const Real80 productLo = ((th * xh - product) + th * xl + tl * xh) + tl * xl;
        const Real80 quotient = product * inverse;
        const ExtendedPair back = TwoProduct(quotient, ap.hi);
        const Real80 remainder = ((product - back.hi) - back.lo) + productLo - quotient * ap.lo;
        error = (error * x + remainder) * inverse;
        term = quotient;
        const ExtendedPair s = FastTwoSum(rest, term);
        rest = s.hi;
        correction += s.lo + error;
        Tick();
        if (term * x < kPairTolerance * rest * (ap.hi + 1 - x)) break;
        CountIteration(n);
      }
      sum = LoopDiv(PairAdd(TwoSum(1, rest), correction), ExtendedPair{a, 0});
    }
    const Real80 lower = PairValue(PairMul(sum, pre));
    if (smallShape) return {lower, SmallShapeUpper(a, x, gammaP_.lnX)};
    return {lower, 1 - lower};
  }

  // Continued fraction of Q in Steed's form, Q = pre / g with g = b0 + a1/(b1 + a2/(b2 + ...)),
  // b_i = x + 2i + 1 - a, a_i = -i (i - a): g = b0 + the sum of the changes of its convergents,
  // which fall geometrically, so that the rounding of each stays below an ulp of its own small
  // size; b0 >= 2 is taken exactly and the sum in plain extended arithmetic.
  const ExtendedPair b0 = PairAdd(TwoSum(x, -a), 1);
  Real80 bi = b0.hi + 2 + b0.lo;
  Real80 d = 1 / bi;
  Real80 delta = (a - 1) * d;
  Real80 changes = delta;
  ConvergenceTest test;
  for (Real80 i = 2;; ++i) {
    bi += 2;
    const Real80 ai = -i * (i - a);
    d = 1 / (bi + ai * d);
    delta *= bi * d - 1;
    changes += delta;
    Tick();
    if (delta == 0 || test.Done(std::fabs(delta / (b0.hi + changes)))) break;
    CountIteration(n);
  }
  const ExtendedPair g = PairAdd(b0, changes);
  const Real80 upper = PairValue(PairMul(LoopDiv(kOne, g), pre));
  return {1 - upper, upper};
}

Real80 SpecialFunctions::BetaI(Real80 a, Real80 b, Real80 x) {
  return BetaPair(a, b, x, 1 - x).lower;
}

Real80 SpecialFunctions::BetaIC(Real80 a, Real80 b, Real80 x) {
  return BetaPair(a, b, x, 1 - x).upper;
}

Tails SpecialFunctions::BetaPair(Real80 a, Real80 b, Real80 x, Real80 y) {
  if (x < 0 || x > 1) throw Arg_Exception();
  if (x == 0) return {0, 1};
  // x may round to 1 while y still holds the small complement.
  if (y <= 0) return {1, 0};
  if (a > kMaxShape || b > kMaxShape) throw Arg_Exception();
  return BetaPairAt(a, b, PointOfSides(x, y));
}

Tails SpecialFunctions::BetaPairAt(Real80 a, Real80 b, const BetaPoint& point) {
  if (point.x.hi <= 0) return {0, 1};
  if (point.y.hi <= 0) return {1, 0};
  if (a > kMaxShape || b > kMaxShape) throw Arg_Exception();
  // Two large shapes near the mean: the expansion, where the continued fraction would take up to
  // tens of thousands of steps.
  Tails uniform;
  if (UniformBetaTails(a, b, point, uniform)) return uniform;
  BetaPoint p = point;
  const bool exchanged = p.x.hi > (a + 1) / (a + b + 2);
  if (exchanged) {
    std::swap(a, b);
    p = Exchanged(p);
  }
  if (!betaI_.hasAB || a != betaI_.lastA || b != betaI_.lastB) {
    const BetaShapeTerm shape = BetaShape(a, b);
    betaI_.lastA = a;
    betaI_.lastB = b;
    betaI_.shapeAB = shape;
    betaI_.hasAB = true;
  }
  const Real80 pre = PairExp(LnBetaPrefix(betaI_.shapeAB, a, b, p)) / a;

  // The continued fraction in Lentz's form, with the point and the shapes' sums taken exactly:
  // d_2m = m (b - m) x / ((a + 2m - 1)(a + 2m)), d_2m+1 = -(a + m)(a + b + m) x / ((a + 2m)(a + 2m
  // + 1)).
  const ExtendedPair qab = TwoSum(a, b);
  const ExtendedPair qap = TwoSum(a, 1);
  const ExtendedPair qam = TwoSum(a, -1);
  ExtendedPair c = kOne;
  ExtendedPair d = LoopDiv(kOne, Guarded(PairAdd(kOne, PairNeg(LoopDiv(PairMul(qab, p.x), qap)))));
  ExtendedPair h = d;
  ConvergenceTest test;
  long n = 0;
  for (Real80 m = 1;; ++m) {
    const Real80 m2 = 2 * m;
    const ExtendedPair even =
        LoopDiv(PairMul(PairMul(p.x, TwoSum(b, -m)), m), PairMul(PairAdd(qam, m2), TwoSum(a, m2)));
    d = LoopDiv(kOne, Guarded(PairAdd(PairMul(even, d), 1)));
    c = Guarded(PairAdd(LoopDiv(even, c), 1));
    h = PairMul(h, PairMul(d, c));
    const ExtendedPair odd = PairNeg(LoopDiv(PairMul(PairMul(p.x, TwoSum(a, m)), PairAdd(qab, m)),
                                             PairMul(TwoSum(a, m2), PairAdd(qap, m2))));
    d = LoopDiv(kOne, Guarded(PairAdd(PairMul(odd, d), 1)));
    c = Guarded(PairAdd(LoopDiv(odd, c), 1));
    const ExtendedPair factor = PairMul(d, c);
    h = PairMul(h, factor);
    Tick();
    if (test.Done(ChangeOf(factor))) break;
    CountIteration(n);
  }
  Real80 r = PairValue(PairMul(h, pre));
  Real80 rest = 1 - r;
  // A small working shape a puts I close to 1 here: its complement is taken directly, where the
  // terms of its logarithm, about a ln x, are small enough not to cancel away its digits.
  if (a < 1 && r > 0.5L && std::fabs(a * p.lnx.hi) < 1) rest = SmallShapeBetaUpper(a, b, p);
  if (exchanged) return {rest, r};
  return {r, rest};
}

}  // namespace pentro
