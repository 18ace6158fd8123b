// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <optional>

#include "base/Exceptions.h"
#include "special/DistributionFamilies.h"
#include "special/GammaFunctions.h"
#include "special/Prefactors.h"
#include "special/StudentSides.h"

// The Snedecor F distribution and the Student t distribution, whose square is an F with 1 and n
// degrees of freedom. Both rest on the incomplete beta function at y = rx/(1 + rx), with
// 1 - y = 1/(1 + rx) computed on its own so that neither side is a difference; Student's t of
// whole degrees of freedom up to 30, and of large ones near the centre, takes its finite sums
// (StudentClosedForms.cpp) and its expansion around the Gaussian (StudentLargeDegrees.cpp).
namespace pentro {

namespace {

// 1 / sqrt(2 pi).
constexpr Real80 kInvSqrt2Pi = 0.398942280401432677939946059934381868L;
// Beyond this |t| the square would leave the extended range; both tails are settled.
constexpr Real80 kHugeT = 1E2400L;

// Beyond this the products of the ratio d1 x / d2 might leave the pairs' range.
constexpr Real80 kPairRange = 1E4000L;
// ln pi as a pair (mpmath, 40 digits: 1.144729885849400174143427351353058711647).
constexpr ExtendedPair kLnPi = {0x928682473D0DE85Fp-63L, -0xA06A93957BC0B668p-128L};

// The normalising constant gamma((n + 1)/2) / (gamma(n/2) sqrt(pi n)) of the Student density.
Real80 StudentConstant(Real80 n) {
  const Real80 h = n / 2;
  if (h <= 10) {
    // (n + 1)/2 exactly, and the logarithms in pairs.
    const ExtendedPair n1 = TwoSum(n, 1);
    ExtendedPair l =
        PairAdd(LnGammaPair(ExtendedPair{n1.hi / 2, n1.lo / 2}), PairNeg(LnGammaPair(h)));
    const ExtendedPair lnPiN = PairAdd(kLnPi, PairLog(n));
    l = PairAdd(l, PairNeg(ExtendedPair{lnPiN.hi / 2, lnPiN.lo / 2}));
    return PairExp(l);
  }
  // ln(gamma(h + 1/2) / gamma(h)) - 1/2 ln h by Stirling's series, without its large terms.
  return kInvSqrt2Pi * std::exp(h * Log1pMinus(1 / (2 * h)) + StirlingCorrection(h + 0.5L) -
                                StirlingCorrection(h));
}

// u x / v as a pair: the product exactly, the quotient to pair precision; plain where the
// operands are too large for the exact product.
ExtendedPair RatioPair(Real80 u, Real80 x, Real80 v) {
  if (!(std::fabs(u) < kPairRange && std::fabs(x) < kPairRange && std::fabs(v) < kPairRange &&
        std::fabs(v) > 1 / kPairRange))
    return {u * x / v, 0};
  return PairDiv(TwoProduct(u, x), ExtendedPair{v, 0});
}

}  // namespace

Tails SnedecorTails(SpecialFunctions& sf, ExtendedPair rx, Real80 d1, Real80 d2) {
  if (rx.hi == 0) return {0, 1};
  if (std::isinf(rx.hi)) return {1, 0};
  if (d1 / 2 > kMaxShape || d2 / 2 > kMaxShape) throw Arg_Exception();
  // The point and its logarithms from the exact ratio, so that neither side is a difference and
  // the rounding of y does not reach the prefactor.
  return sf.BetaPairAt(d1 / 2, d2 / 2, PointAtRatio(rx));
}

Real80 InverseSnedecor(SpecialFunctions& sf, Real80 d1, Real80 d2, Real80 lower, Real80 upper,
                       Real80 start) {
  if (lower == 0) return 0;
  if (upper == 0) throw Arg_Exception();
  const Real80 h1 = d1 / 2;
  const Real80 h2 = d2 / 2;
  // The solved variable is whichever of y and 1 - y is below 1/2, so that it keeps its digits.
  SnedecorHalfMemo& memo = sf.Memos().snedecorHalf;
  if (!memo.valid || memo.keyD1 != d1 || memo.keyD2 != d2) {
    memo.valid = false;
    memo.half = sf.BetaPair(h1, h2, 0.5L, 0.5L).lower;
    memo.keyD1 = d1;
    memo.keyD2 = d2;
    memo.valid = true;
  }
  const Real80 half = memo.half;
  if (lower <= half) {
    const Real80 y =
        InverseBeta(sf, h1, h2, lower, upper, start > 0 ? d1 * start / (d1 * start + d2) : 0);
    return d2 * y / (d1 * (1 - y));
  }
  const Real80 w = InverseBeta(sf, h2, h1, upper, lower, start > 0 ? d2 / (d1 * start + d2) : 0);
  return d2 * (1 - w) / (d1 * w);
}

Real80 Fsne(SpecialFunctions& sf, Real80 x, Real80 d1, Real80 d2) {
  CheckPositive(d1);
  CheckPositive(d2);
  SnedecorDensityMemo& memo = sf.Memos().snedecor;
  if (!memo.valid || memo.keyD1 != d1 || memo.keyD2 != d2) {
    memo.valid = false;
    const Real80 h1 = d1 / 2;
    const Real80 h2 = d2 / 2;
    memo.shape = BetaShape(h1, h2);
    memo.r = d1 / d2;
    memo.h1 = h1;
    memo.h2 = h2;
    memo.keyD1 = d1;
    memo.keyD2 = d2;
    memo.valid = true;
  }
  if (x > 0) {
    // The density is y^h1 (1 - y)^h2 / (B(h1, h2) x) with y = rx/(1 + rx), r x = d1 x / d2 taken
    // exactly: for large shapes its rounding would be multiplied by their size.
    const ExtendedPair rx = RatioPair(d1, x, d2);
    if (std::isinf(rx.hi)) return 0;
    const BetaPoint p = PointAtRatio(rx);
    return PairExp(PairAdd(LnBetaPrefix(memo.shape, memo.h1, memo.h2, p), PairNeg(PairLog(x))));
  }
  if (x == 0 && d1 == 2) return 1;
  if (x == 0 && d1 > 2) return 0;
  throw Arg_Exception();
}

Real80 Psne(SpecialFunctions& sf, Real80 x, Real80 d1, Real80 d2) {
  CheckPositive(d1);
  CheckPositive(d2);
  if (x < 0) throw Arg_Exception();
  return SnedecorTails(sf, RatioPair(d1, x, d2), d1, d2).lower;
}

Real80 Qsne(SpecialFunctions& sf, Real80 x, Real80 d1, Real80 d2) {
  CheckPositive(d1);
  CheckPositive(d2);
  if (x < 0) throw Arg_Exception();
  return SnedecorTails(sf, RatioPair(d1, x, d2), d1, d2).upper;
}

Real80 Ipsne(SpecialFunctions& sf, Real80 p, Real80 d1, Real80 d2) {
  CheckPositive(d1);
  CheckPositive(d2);
  if (!(p >= 0 && p < 1)) throw Arg_Exception();
  return InverseSnedecor(sf, d1, d2, p, 1 - p);
}

Real80 Iqsne(SpecialFunctions& sf, Real80 p, Real80 d1, Real80 d2) {
  CheckPositive(d1);
  CheckPositive(d2);
  if (!(p > 0 && p <= 1)) throw Arg_Exception();
  return InverseSnedecor(sf, d1, d2, 1 - p, p);
}

namespace {

// P(|T| <= |t|) and P(|T| > |t|): from the finite sums of whole n up to 30, from the expansion
// around the Gaussian for large n, and otherwise from the incomplete beta function.
StudentSides StudentSidesAt(SpecialFunctions& sf, Real80 t, Real80 n) {
  CheckPositive(n);
  const Real80 a = std::fabs(t);
  if (a >= kHugeT) return {{1, 0}, {0, 0}};
  // Beyond the beta function's largest shapes the answer is its own, the error included.
  if (n / 2 <= kMaxShape) {
    if (const auto whole = StudentWholeSides(a, n)) return *whole;
    if (const auto large = StudentLargeSides(a, n)) return *large;
  }
  const Tails tails = SnedecorTails(sf, RatioPair(t, t, n), 1, n);
  return {{tails.lower, 0}, {tails.upper, 0}};
}

// (1 + C)/2 for the central probability C, rounded once.
Real80 HalfAbove(ExtendedPair central) {
  const ExtendedPair s = PairAdd(central, 1);
  return PairValue(ExtendedPair{s.hi / 2, s.lo / 2});
}

// The density's normalising constant for n, remembered for the last n.
const StudentDensityMemo& DensityMemo(SpecialFunctions& sf, Real80 n) {
  StudentDensityMemo& memo = sf.Memos().student;
  if (!memo.valid || memo.keyN != n) {
    memo.valid = false;
    memo.c = StudentConstant(n);
    memo.h = (n + 1) / 2;
    memo.keyN = n;
    memo.valid = true;
  }
  return memo;
}

// A first guess of t > 0 with P(T > t) = tail: exact for 1 and 2 degrees of freedom; otherwise
// the expansion of Cornish and Fisher in powers of 1/n (Abramowitz and Stegun 26.7.5), or far in
// the tail the power law P(T > t) ~ c n^((n-1)/2) / t^n.
Real80 StudentStart(Real80 n, Real80 tail) {
  if (n == 1) return std::tan(kPi * (0.5L - tail));
  if (n == 2) return (1 - 2 * tail) / std::sqrt(2 * tail * (1 - tail));
  const Real80 z = -GaussianQuantile(tail, 1 - tail);
  const Real80 z2 = z * z;
  const Real80 g1 = (z2 + 1) * z / 4;
  const Real80 g2 = ((5 * z2 + 16) * z2 + 3) * z / 96;
  const Real80 g3 = (((3 * z2 + 19) * z2 + 17) * z2 - 15) * z / 384;
  const Real80 g4 = ((((79 * z2 + 776) * z2 + 1482) * z2 - 1920) * z2 - 945) * z / 92160;
  const Real80 t = z + (g1 + (g2 + (g3 + g4 / n) / n) / n) / n;
  const Real80 lnC = LnGamma((n + 1) / 2) - LnGamma(n / 2) - std::log(kPi * n) / 2;
  const Real80 far = std::exp((lnC + (n - 1) / 2 * std::log(n) - std::log(tail)) / n);
  // The power law holds only where t^2 is far above n.
  return far > 4 * std::sqrt(n) && !(t > far) ? far : t;
}

// Whether the two sides of n come from the finite sums or, near the centre, from the expansion
// around the Gaussian, so that an evaluation costs little next to the incomplete beta function.
bool HasCheapSides(Real80 n) {
  return (n <= 30 && n == std::floor(n)) || (n >= 1000 && n / 2 <= kMaxShape);
}

// The t >= 0 with P(|T| <= t) = central and P(|T| > t) = tails (the two summing to 1, the smaller
// given to full accuracy), by Halley's steps on the smaller side from a close first guess, with
// the density's logarithmic derivative -(n + 1) t/(n + t^2); while the side is more than a factor
// 2 from its target, Newton's steps on its logarithm against ln t, in which the far tails are
// nearly straight. Nothing if the steps do not settle.
std::optional<Real80> SolveStudent(SpecialFunctions& sf, Real80 n, Real80 central, Real80 tails) {
  if (central == 0) return 0;
  const bool onTails = tails <= central;
  const Real80 target = onTails ? tails : central;
  const Real80 tail = tails / 2;
  const Real80 c = DensityMemo(sf, n).c;
  // Near the centre C(t) = 2 c t (1 + O(t^2)), c the density at 0; the tails may round to 1 there.
  Real80 t;
  if (central < 0x1p-20L) {
    t = central / (2 * c);
  } else if (n == 1 && tail < 0.25L) {
    t = 1 / std::tan(kPi * tail);
  } else {
    t = StudentStart(n, tail);
  }
  for (int step = 0; step < 20; ++step) {
    if (!(t > 0 && std::isfinite(t))) return std::nullopt;
    const StudentSides sides = StudentSidesAt(sf, t, n);
    const Real80 value = PairValue(onTails ? sides.tails : sides.central);
    // The side's slope: twice the density, falling with t for the tails.
    const Real80 slope = (onTails ? -2 : 2) * c * std::exp(-(n + 1) / 2 * std::log1p(t / n * t));
    if (!(slope != 0 && std::isfinite(slope))) return std::nullopt;
    if (!(value >= target / 2 && value <= 2 * target)) {
      // The logarithms' rounding stays in the point: a Halley step follows in any case.
      if (!(value > 0)) return std::nullopt;
      t *= std::exp(-(std::log(value) - std::log(target)) * value / (slope * t));
      continue;
    }
    const Real80 delta = onTails ? (PairValue(PairAdd(sides.tails, -tails)) / slope)
                                 : (PairValue(PairAdd(sides.central, -central)) / slope);
    const Real80 halley = 1 + delta * (n + 1) * t / (2 * (n + t * t));
    const Real80 next = t - (halley > 0.5L ? delta / halley : delta);
    if (std::fabs(next - t) <= 0x1p-40L * t) return next;
    t = next;
  }
  return std::nullopt;
}

// The t with lower tail `lower` and upper tail `upper`.
Real80 InverseStudent(SpecialFunctions& sf, Real80 n, Real80 lower, Real80 upper) {
  if (HasCheapSides(n)) {
    const Real80 small = lower <= upper ? lower : upper;
    if (small > 0) {
      const Real80 twoTails = 2 * small;
      if (const auto t = SolveStudent(sf, n, 1 - twoTails, twoTails))
        return lower < upper ? -*t : *t;
    }
  }
  const Real80 tail = lower <= upper ? lower : upper;
  const Real80 twoTails = 2 * tail;
  Real80 start = 0;
  if (n >= 1 && tail > 0 && tail < 0.5L) {
    const Real80 t0 = StudentStart(n, tail);
    if (t0 > 0 && std::isfinite(t0)) start = t0 * t0;
  }
  const Real80 t = std::sqrt(InverseSnedecor(sf, 1, n, 1 - twoTails, twoTails, start));
  return lower < upper ? -t : t;
}

}  // namespace

Real80 Fstu(SpecialFunctions& sf, Real80 t, Real80 n) {
  CheckPositive(n);
  const StudentDensityMemo& memo = DensityMemo(sf, n);
  if (std::fabs(t) >= kHugeT) return 0;
  // (1 + t^2/n)^-(n+1)/2 with t^2/n, 1 + t^2/n, its logarithm and (n + 1)/2 kept in pairs: for a
  // large n the exponent is t^2/2 times about one, whose rounding would be multiplied by n.
  const ExtendedPair u = RatioPair(t, t, n);
  if (std::isinf(u.hi)) return 0;
  const ExtendedPair n1 = TwoSum(n, 1);
  const ExtendedPair h{n1.hi / 2, n1.lo / 2};
  const ExtendedPair lnOnePlus = u.hi < kPairRange ? PairLog(PairAdd(u, 1)) : PairLog(u);
  return memo.c * PairExp(PairNeg(PairMul(lnOnePlus, h)));
}

Real80 Astu(SpecialFunctions& sf, Real80 t, Real80 n) {
  return PairValue(StudentSidesAt(sf, t, n).central);
}

Real80 Pstu(SpecialFunctions& sf, Real80 t, Real80 n) {
  const StudentSides sides = StudentSidesAt(sf, t, n);
  if (t < 0) return PairValue(sides.tails) / 2;
  return HalfAbove(sides.central);
}

Real80 Qstu(SpecialFunctions& sf, Real80 t, Real80 n) {
  const StudentSides sides = StudentSidesAt(sf, t, n);
  if (t > 0) return PairValue(sides.tails) / 2;
  return HalfAbove(sides.central);
}

Real80 Ipstu(SpecialFunctions& sf, Real80 p, Real80 n) {
  CheckPositive(n);
  if (!(p > 0 && p < 1)) throw Arg_Exception();
  return InverseStudent(sf, n, p, 1 - p);
}

Real80 Iqstu(SpecialFunctions& sf, Real80 p, Real80 n) {
  CheckPositive(n);
  if (!(p > 0 && p < 1)) throw Arg_Exception();
  return InverseStudent(sf, n, 1 - p, p);
}

Real80 Iastu(SpecialFunctions& sf, Real80 p, Real80 n) {
  CheckPositive(n);
  if (!(p >= 0 && p < 1)) throw Arg_Exception();
  if (p > 0 && HasCheapSides(n)) {
    if (const auto t = SolveStudent(sf, n, p, 1 - p)) return *t;
  }
  return std::sqrt(InverseSnedecor(sf, 1, n, p, 1 - p));
}

}  // namespace pentro
