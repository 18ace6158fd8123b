#include <cmath>

#include "base/Exceptions.h"
#include "special/DistributionFamilies.h"
#include "special/GammaFunctions.h"
#include "special/Prefactors.h"

// The Snedecor F distribution and the Student t distribution, whose square is an F with 1 and n
// degrees of freedom. Both rest on the incomplete beta function at y = rx/(1 + rx), with
// 1 - y = 1/(1 + rx) computed on its own so that neither side is a difference.
namespace pentro {

namespace {

// 1 / sqrt(2 pi).
constexpr Real80 kInvSqrt2Pi = 0.398942280401432677939946059934381868L;
// Beyond this |t| the square would leave the extended range; both tails are settled.
constexpr Real80 kHugeT = 1E2400L;

// The normalising constant gamma((n + 1)/2) / (gamma(n/2) sqrt(pi n)) of the Student density.
Real80 StudentConstant(Real80 n) {
  const Real80 h = n / 2;
  if (h <= 10) return std::exp(LnGamma((n + 1) / 2) - LnGamma(h)) / std::sqrt(kPi * n);
  // ln(gamma(h + 1/2) / gamma(h)) - 1/2 ln h by Stirling's series, without its large terms.
  return kInvSqrt2Pi * std::exp(h * Log1pMinus(1 / (2 * h)) + StirlingCorrection(h + 0.5L) -
                                StirlingCorrection(h));
}

// ln(1 + u) for u >= 0 that may be too large to add 1 to.
Real80 Log1pLarge(Real80 u) {
  if (u < 1E4000L) return std::log1p(u);
  return std::log(u);
}

}  // namespace

Tails SnedecorTails(SpecialFunctions& sf, Real80 rx, Real80 d1, Real80 d2) {
  if (rx == 0) return {0, 1};
  if (std::isinf(rx)) return {1, 0};
  const Real80 y = rx / (1 + rx);
  const Real80 w = 1 / (1 + rx);
  return sf.BetaPair(d1 / 2, d2 / 2, y, w);
}

Real80 InverseSnedecor(SpecialFunctions& sf, Real80 d1, Real80 d2, Real80 lower, Real80 upper) {
  if (lower == 0) return 0;
  if (upper == 0) throw Arg_Exception();
  const Real80 h1 = d1 / 2;
  const Real80 h2 = d2 / 2;
  // The solved variable is whichever of y and 1 - y is below 1/2, so that it keeps its digits.
  const Real80 half = sf.BetaPair(h1, h2, 0.5L, 0.5L).lower;
  if (lower <= half) {
    const Real80 y = InverseBeta(sf, h1, h2, lower, upper);
    return d2 * y / (d1 * (1 - y));
  }
  const Real80 w = InverseBeta(sf, h2, h1, upper, lower);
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
    // The density is y^h1 (1 - y)^h2 / (B(h1, h2) x) with y = rx/(1 + rx).
    const Real80 rx = memo.r * x;
    const Real80 lnw = -Log1pLarge(rx);
    const Real80 lny = rx <= 1 ? std::log(rx) - std::log1p(rx) : -std::log1p(1 / rx);
    const Real80 y = rx / (1 + rx);
    const Real80 w = 1 / (1 + rx);
    return std::exp(LnBetaPrefix(memo.shape, memo.h1, memo.h2, y, w, lny, lnw) - std::log(x));
  }
  if (x == 0 && d1 == 2) return 1;
  if (x == 0 && d1 > 2) return 0;
  throw Arg_Exception();
}

Real80 Psne(SpecialFunctions& sf, Real80 x, Real80 d1, Real80 d2) {
  CheckPositive(d1);
  CheckPositive(d2);
  if (x < 0) throw Arg_Exception();
  return SnedecorTails(sf, d1 * x / d2, d1, d2).lower;
}

Real80 Qsne(SpecialFunctions& sf, Real80 x, Real80 d1, Real80 d2) {
  CheckPositive(d1);
  CheckPositive(d2);
  if (x < 0) throw Arg_Exception();
  return SnedecorTails(sf, d1 * x / d2, d1, d2).upper;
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

// P(|T| <= |t|) as the lower tail and P(|T| > |t|) as the upper one.
Tails StudentTails(SpecialFunctions& sf, Real80 t, Real80 n) {
  CheckPositive(n);
  if (std::fabs(t) >= kHugeT) return {1, 0};
  return SnedecorTails(sf, t * t / n, 1, n);
}

// The t with lower tail `lower` and upper tail `upper`.
Real80 InverseStudent(SpecialFunctions& sf, Real80 n, Real80 lower, Real80 upper) {
  const Real80 twoTails = 2 * (lower <= upper ? lower : upper);
  const Real80 t = std::sqrt(InverseSnedecor(sf, 1, n, 1 - twoTails, twoTails));
  return lower < upper ? -t : t;
}

}  // namespace

Real80 Fstu(SpecialFunctions& sf, Real80 t, Real80 n) {
  CheckPositive(n);
  StudentDensityMemo& memo = sf.Memos().student;
  if (!memo.valid || memo.keyN != n) {
    memo.valid = false;
    memo.c = StudentConstant(n);
    memo.h = (n + 1) / 2;
    memo.keyN = n;
    memo.valid = true;
  }
  const Real80 u = std::fabs(t) >= kHugeT ? HUGE_VALL : t * t / n;
  if (std::isinf(u)) return 0;
  return memo.c * std::exp(-memo.h * Log1pLarge(u));
}

Real80 Astu(SpecialFunctions& sf, Real80 t, Real80 n) {
  return StudentTails(sf, t, n).lower;
}

Real80 Pstu(SpecialFunctions& sf, Real80 t, Real80 n) {
  const Tails tails = StudentTails(sf, t, n);
  if (t < 0) return tails.upper / 2;
  return (1 + tails.lower) / 2;
}

Real80 Qstu(SpecialFunctions& sf, Real80 t, Real80 n) {
  const Tails tails = StudentTails(sf, t, n);
  if (t > 0) return tails.upper / 2;
  return (1 + tails.lower) / 2;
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
  return std::sqrt(InverseSnedecor(sf, 1, n, p, 1 - p));
}

}  // namespace pentro
