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
// The side of the incomplete beta function taken as the complement of a finite sum is at least
// this large.
constexpr Real80 kSumComplementFloor = 0x1p-32L;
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

// The terms of the series of SmallShapeBetaUpper are summed in pairs until one is below this
// part of the sum of their sizes; the rest, whose roundings then stay far below an ulp of the
// result, in plain extended arithmetic.
constexpr Real80 kPairTermsPart = 0x1p-11L;
// The series stops once a term is below this part of the sum of the terms' sizes (which is at
// most about eight times the result divided by a).
constexpr Real80 kSmallShapeTolerance = 0x1p-78L;

// 1 - I_x(a, b) in pairs for a small shape a, where I is close to 1 and its complement would
// cancel:
// I = x^a gamma(a + b) / (gamma(1 + a) gamma(b)) (1 + a S), S = sum over n >= 1 of
// (1 - b)_n x^n / (n! (a + n)), whose leading factor is e^l, so that 1 - I = -(E + a S (1 + E)),
// E = expm1(l). Up to x = (a + 1)/(a + b + 2) < 2/3, where it is used, S converges like x^n.
// Its terms, E and a S are up to eight times the result where b x nears 1, and a ln x
// nearly cancels the shapes' term for a large b: l (from lnShapes, the logarithm of gamma(a +
// b) / (gamma(1 + a) gamma(b))), E, the large terms of S and their sums are all taken in pairs.
// Kept out of line: inlined, it swelled BetaPairAt and slowed its common paths by up to a fifth.
[[gnu::noinline]] ExtendedPair SmallShapeBetaUpper(Real80 a, Real80 b, const BetaPoint& p,
                                                   ExtendedPair lnShapes) {
  const ExtendedPair l = PairAdd(PairMul(p.LnX(), a), lnShapes);
  // The n-th term is (1 - b)_n x^n over n! (a + n): both products in pairs, one quotient.
  ExtendedPair rising = kOne;
  ExtendedPair factorial = kOne;
  ExtendedPair sum;
  Real80 size = 0;
  Real80 n = 1;
  long count = 0;
  for (;; ++n) {
    rising = PairMul(PairMul(rising, p.x), TwoSum(n, -b));
    factorial = PairMul(factorial, n);
    const ExtendedPair part = LoopDiv(rising, PairMul(factorial, TwoSum(a, n)));
    sum = PairAdd(sum, part);
    size += std::fabs(part.hi);
    if (std::fabs(part.hi) < kPairTermsPart * size || rising.hi == 0) break;
    CountIteration(count);
  }
  const Real80 x = p.x.hi;
  Real80 plain = rising.hi / factorial.hi;
  Real80 rest = 0;
  while (plain != 0) {
    ++n;
    plain *= (n - b) * x / n;
    const Real80 part = plain / (a + n);
    rest += part;
    size += std::fabs(part);
    if (std::fabs(part) < kSmallShapeTolerance * size) break;
    CountIteration(count);
  }
  sum = PairAdd(sum, rest);
  // E from the plain expm1, corrected by the pair logarithm of 1 + E: expm1(l) = E0 + (1 + E0)
  // (l - ln(1 + E0)) to far below the pairs' rounding of the difference.
  const Real80 e0 = std::expm1(PairValue(l));
  const ExtendedPair miss = PairAdd(l, PairNeg(PairLog(TwoSum(1, e0))));
  const ExtendedPair e = FastTwoSum(e0, (1 + e0) * PairValue(miss));
  const ExtendedPair as = PairMul(sum, a);
  return PairNeg(PairAdd(e, PairMul(as, PairAdd(e, 1))));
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

namespace {

// The continued fraction K of I_x(a, b) = x^a y^b / (a B(a, b)) K in Lentz's form, every step in
// pairs, with the point and the shapes' sums taken exactly:
// K = 1/(1 + d_1/(1 + d_2/(1 + ...))), d_1 = -(a + b) x / (a + 1),
// d_2m = m (b - m) x / ((a + 2m - 1)(a + 2m)), d_2m+1 = -(a + m)(a + b + m) x / ((a + 2m)(a + 2m
// + 1)).
ExtendedPair PairBetaFraction(SpecialFunctions& sf, Real80 a, Real80 b, ExtendedPair x) {
  const ExtendedPair qab = TwoSum(a, b);
  const ExtendedPair qap = TwoSum(a, 1);
  const ExtendedPair qam = TwoSum(a, -1);
  ExtendedPair c = kOne;
  ExtendedPair d = LoopDiv(kOne, Guarded(PairAdd(kOne, PairNeg(LoopDiv(PairMul(qab, x), qap)))));
  ExtendedPair h = d;
  ConvergenceTest test;
  long n = 0;
  for (Real80 m = 1;; ++m) {
    const Real80 m2 = 2 * m;
    const ExtendedPair even =
        LoopDiv(PairMul(PairMul(x, TwoSum(b, -m)), m), PairMul(PairAdd(qam, m2), TwoSum(a, m2)));
    d = LoopDiv(kOne, Guarded(PairAdd(PairMul(even, d), 1)));
    c = Guarded(PairAdd(LoopDiv(even, c), 1));
    h = PairMul(h, PairMul(d, c));
    const ExtendedPair odd = PairNeg(LoopDiv(PairMul(PairMul(x, TwoSum(a, m)), PairAdd(qab, m)),
                                             PairMul(TwoSum(a, m2), PairAdd(qap, m2))));
    d = LoopDiv(kOne, Guarded(PairAdd(PairMul(odd, d), 1)));
    c = Guarded(PairAdd(LoopDiv(odd, c), 1));
    const ExtendedPair factor = PairMul(d, c);
    h = PairMul(h, factor);
    sf.Tick();
    if (test.Done(ChangeOf(factor))) break;
    CountIteration(n);
  }
  return h;
}

// The numerator and denominator of the coefficient d_j of the continued fraction of I_x(a, b) (see
// PairBetaFraction), in plain extended arithmetic.
struct PlainCoefficient {
  Real80 num;
  Real80 den;
};

PlainCoefficient PlainCoefficientAt(Real80 a, Real80 b, Real80 x, long j) {
  if (j == 1) return {-(a + b) * x, a + 1};
  const Real80 m = static_cast<Real80>(j / 2);
  if (j % 2 == 0) return {m * (b - m) * x, (a + 2 * m - 1) * (a + 2 * m)};
  return {-(a + m) * (a + b + m) * x, (a + 2 * m) * (a + 2 * m + 1)};
}

// The same coefficient in pairs, the point and the shapes' sums taken exactly.
struct PairCoefficient {
  ExtendedPair num;
  ExtendedPair den;
};

PairCoefficient PairCoefficientAt(Real80 a, Real80 b, ExtendedPair x, long j) {
  const ExtendedPair qab = TwoSum(a, b);
  if (j == 1) return {PairNeg(PairMul(qab, x)), TwoSum(a, 1)};
  const Real80 m = static_cast<Real80>(j / 2);
  const Real80 m2 = 2 * m;
  if (j % 2 == 0)
    return {PairMul(PairMul(x, TwoSum(b, -m)), m),
            PairMul(PairAdd(TwoSum(a, -1), m2), TwoSum(a, m2))};
  return {PairNeg(PairMul(PairMul(x, TwoSum(a, m)), PairAdd(qab, m))),
          PairMul(TwoSum(a, m2), PairAdd(TwoSum(a, 1), m2))};
}

// Levels of the fraction whose tails are kept for the choice of the levels summed in pairs.
constexpr int kKeptLevels = 64;
// Unit roundoff of extended arithmetic, and a bound on the relative error of a plain coefficient
// (x rounded to one extended value and six roundings).
constexpr Real80 kUnitRoundoff = 0x1p-64L;
constexpr Real80 kCoefficientError = 8 * kUnitRoundoff;
// The part of the value that the plain tail may carry: a 128th of the unit roundoff.
constexpr Real80 kHybridTolerance = 0x1p-71L;
// A denominator or tail below this ends the plain evaluation (the pairs' loop takes over).
constexpr Real80 kPlainGuard = 0x1p-32L;

// The same continued fraction K = 1/u_1, u_j = 1 + d_j / u_(j+1), mostly in plain extended
// arithmetic, to within kHybridTolerance. A forward pass in Lentz's form finds the depth n: the
// change of each convergent is D_j d_j g_(j-1), g_j = E_j - D_j, where D_j and E_j = 1/C_j obey one
// recurrence from different starts, so that g_j = -d_j D_j E_j g_(j-1) is a product without
// cancellation and the size of the change is known however small it is. The tails u_j are then
// summed backwards from u_(n+1) = 1, in plain arithmetic, with a bound e_j on their relative error:
// e_j = u + f_j (e_(j+1) + the error of d_j + u), where f_j = |1 - 1/u_j| is also the factor by
// which an error of u_(j+1) reaches u_j. The first L levels, for the smallest L at which f_1 ...
// f_L e_(L+1) is within the tolerance, are summed again in pairs from the plain u_(L+1): only there
// do the cancellation of 1 + d_j / u_(j+1) and the rounding of x matter. False where a denominator
// comes near 0 or the first kKeptLevels levels do not reach the tolerance; the caller then takes
// the pairs' loop.
bool HybridBetaFraction(SpecialFunctions& sf, Real80 a, Real80 b, ExtendedPair xp,
                        ExtendedPair& k) {
  const Real80 x = xp.hi;
  // Forward: D_1 = 1/(1 + d_1), E_1 = 1, g_1 = E_1 - D_1.
  const PlainCoefficient first = PlainCoefficientAt(a, b, x, 1);
  const Real80 s0 = first.den + first.num;
  if (!(std::fabs(s0) > kPlainGuard * first.den)) return false;
  Real80 d = first.den / s0;
  Real80 e = 1;
  Real80 g = 1 - d;
  ConvergenceTest test;
  long n = 1;
  long count = 0;
  for (;;) {
    // The change of the product over the two levels of a step, (1 + c_1)(1 + c_2) - 1.
    Real80 step = 0;
    for (int half = 0; half < 2; ++half) {
      const PlainCoefficient c = PlainCoefficientAt(a, b, x, ++n);
      const Real80 s1 = c.den + c.num * d;
      const Real80 s2 = c.den + c.num * e;
      if (!(std::fabs(s1) > kPlainGuard * c.den && std::fabs(s2) > kPlainGuard * c.den))
        return false;
      const Real80 q = 1 / (s1 * s2);
      const Real80 r1 = s2 * q;
      const Real80 r2 = s1 * q;
      const Real80 change = c.num * g * r1;
      d = c.den * r1;
      e = c.den * r2;
      g = -change * e;
      step += change + step * change;
    }
    sf.Tick();
    if (test.Done(std::fabs(step))) break;
    CountIteration(count);
  }
  // Backward, keeping u_j, f_j and e_j of the first levels.
  const long kept = std::min<long>(n, kKeptLevels);
  Real80 tails[kKeptLevels + 2];
  Real80 factors[kKeptLevels + 2];
  Real80 errors[kKeptLevels + 2];
  tails[kept + 1] = 1;
  errors[kept + 1] = 0;
  Real80 u = 1;
  Real80 error = 0;
  for (long j = n; j >= 1; --j) {
    const PlainCoefficient c = PlainCoefficientAt(a, b, x, j);
    const Real80 part = c.num / (c.den * u);
    const Real80 next = 1 + part;
    if (!(std::fabs(next) > kPlainGuard)) return false;
    const Real80 f = std::fabs(part / next);
    error = kUnitRoundoff + f * (error + kCoefficientError + kUnitRoundoff);
    u = next;
    if (j <= kept + 1) {
      tails[j] = u;
      errors[j] = error;
      factors[j] = f;
    }
  }
  long levels = -1;
  Real80 reach = 1;
  for (long l = 0; l <= kept; ++l) {
    if (reach * errors[l + 1] <= kHybridTolerance) {
      levels = l;
      break;
    }
    reach *= factors[l + 1];
  }
  if (levels < 0) return false;
  ExtendedPair tail = {tails[levels + 1], 0};
  for (long j = levels; j >= 1; --j) {
    const PairCoefficient c = PairCoefficientAt(a, b, xp, j);
    tail = PairAdd(LoopDiv(c.num, PairMul(c.den, tail)), 1);
  }
  k = LoopDiv(kOne, tail);
  return true;
}

}  // namespace

bool SpecialFunctions::WholeShapeBetaTails(Real80 a, Real80 b, const BetaPoint& point,
                                           Tails& tails) {
  const bool aSum = a <= kMaxSumShape && a == std::floor(a);
  const bool bSum = b <= kMaxSumShape && b == std::floor(b);
  if (!(aSum || bSum) || !HasPowerPrefix(a, b)) return false;
  // I_x(c, n) = x^c S(y) for a whole n, S(t) = the sum over k < n of (c)_k / k! t^k: every term
  // positive. Of two whole shapes the sum is taken on the side of the smaller tail.
  bool lowerSum = bSum;
  if (aSum && bSum) lowerSum = !(point.x.hi > (a + 1) / (a + b + 2));
  const Real80 c = lowerSum ? a : b;
  const int n = static_cast<int>(lowerSum ? b : a);
  const ExtendedPair base = lowerSum ? point.x : point.y;
  const ExtendedPair t = lowerSum ? point.y : point.x;
  if (!PowerInRange(base, c)) return false;
  if (!betaSum_.valid || betaSum_.c != c || betaSum_.n != n) {
    betaSum_.valid = false;
    betaSum_.coefficients[0] = kOne;
    for (int k = 1; k < n; ++k) {
      const ExtendedPair product = PairMul(betaSum_.coefficients[k - 1], TwoSum(c, k - 1));
      betaSum_.coefficients[k] = LoopDiv(product, ExtendedPair{static_cast<Real80>(k), 0});
    }
    betaSum_.c = c;
    betaSum_.n = n;
    betaSum_.valid = true;
  }
  ExtendedPair sum = betaSum_.coefficients[n - 1];
  for (int k = n - 2; k >= 0; --k)
    sum = PairAdd(PairMul(sum, t), betaSum_.coefficients[k]);
  const ExtendedPair side = PairMul(sum, PairPower(base, c));
  const ExtendedPair other = PairAdd(PairNeg(side), 1);
  // The complement keeps its digits down to the pairs' rounding of the sum.
  if (!(other.hi > kSumComplementFloor)) return false;
  tails = lowerSum ? Tails{PairValue(side), PairValue(other)}
                   : Tails{PairValue(other), PairValue(side)};
  return true;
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
  Tails sum;
  if (WholeShapeBetaTails(a, b, point, sum)) return sum;
  BetaPoint p = point;
  const bool exchanged = p.x.hi > (a + 1) / (a + b + 2);
  if (exchanged) {
    std::swap(a, b);
    p = Exchanged(p);
  }
  // x^a y^b / (a B(a, b)): a product of pairs for whole and half whole shapes, else the
  // exponential of its logarithm.
  ExtendedPair pre;
  ExtendedPair power;
  if (HasPowerPrefix(a, b) && PowerProduct(a, b, p, power)) {
    const bool same = betaI_.hasInverse && ((a == betaI_.inverseA && b == betaI_.inverseB) ||
                                            (a == betaI_.inverseB && b == betaI_.inverseA));
    if (!same) {
      const ExtendedPair inverse = InverseBetaProduct(a, b);
      betaI_.inverseA = a;
      betaI_.inverseB = b;
      betaI_.inverseBeta = inverse;
      betaI_.hasInverse = true;
    }
    pre = PairMul(power, LoopDiv(betaI_.inverseBeta, ExtendedPair{a, 0}));
  } else {
    if (!betaI_.hasAB || a != betaI_.lastA || b != betaI_.lastB) {
      const BetaShapeTerm shape = BetaShape(a, b);
      betaI_.lastA = a;
      betaI_.lastB = b;
      betaI_.shapeAB = shape;
      betaI_.hasAB = true;
    }
    pre = {PairExp(LnBetaPrefix(betaI_.shapeAB, a, b, p)) / a, 0};
  }

  ExtendedPair h;
  if (!HybridBetaFraction(*this, a, b, p.x, h)) h = PairBetaFraction(*this, a, b, p.x);
  Real80 r = PairValue(PairMul(h, pre));
  Real80 rest = 1 - r;
  // A small working shape a puts I close to 1 here: its complement is taken directly, and I as
  // its complement, rounded once.
  if (a < 1 && r > 0.5L) {
    if (!betaI_.hasSmall || a != betaI_.smallA || b != betaI_.smallB) {
      const ExtendedPair lnShapes = PairAdd(LnGammaRatio(b, a), PairNeg(LnGammaRatio(1, a)));
      betaI_.smallA = a;
      betaI_.smallB = b;
      betaI_.lnSmallShapes = lnShapes;
      betaI_.hasSmall = true;
    }
    const ExtendedPair upper = SmallShapeBetaUpper(a, b, p, betaI_.lnSmallShapes);
    r = PairValue(PairAdd(PairNeg(upper), 1));
    rest = PairValue(upper);
  }
  if (exchanged) return {rest, r};
  return {r, rest};
}

}  // namespace pentro
