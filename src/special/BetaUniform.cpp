// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>
#include <utility>

#include "special/DistributionFamilies.h"
#include "special/GammaFunctions.h"
#include "special/SpecialFunctions.h"

// The asymptotic expansion of the incomplete beta function for two large shapes near the mean
// (Temme's uniform expansion in the form of DiDonato and Morris, ACM TOMS 708, BASYM): with
// lambda = (a + b) y - b >= 0 and f = a phi(-lambda/a) + b phi(lambda/b), phi(t) = t - ln(1 + t),
// I_x(a, b) = u (erfc(sqrt f)/2 + 2/sqrt(pi) e^-f sum over n >= 1 of d_n w0^n J_n), where
// u = e^-(delta(a) + delta(b) - delta(a + b)) of Stirling's corrections delta, w0 = 1/sqrt(a (1 +
// b/a)) for the smaller shape a, and the coefficients d_n and integrals J_n follow from
// recurrences. lambda = 0 is the mean; the side with lambda >= 0 is the lower tail, computed
// directly, and the other side is the same expansion with the shapes and the point exchanged.
namespace pentro {

namespace {

// Terms of the expansion at most; with both shapes from kUniformBetaShape on and |lambda| at most
// kUniformBetaSpread times the smaller, the expansion has settled to 1E-28 before the twentieth.
constexpr int kTerms = 20;
// The sum stops when its last two terms are below this part of it.
constexpr Real80 kTolerance = 0x1p-70L;
// 2 / sqrt(pi) and 2^(-3/2).
constexpr Real80 kTwoBySqrtPi = 1.12837916709551257389615890312154517L;
constexpr Real80 kE1 = 0.353553390593273762200422181052424520L;

// f = a phi(-lambda/a) + b phi(lambda/b) = sum over k >= 2 of lambda^k / k (a^(1-k) + (-1)^k
// b^(1-k)), each part positive: the leading lambda^2 (a + b) / (2 a b) as a pair, the rest, below
// a thirtieth of it, in plain extended arithmetic.
ExtendedPair ExponentOf(Real80 a, Real80 b, ExtendedPair lambda) {
  const ExtendedPair q = PairDiv(TwoSum(a, b), PairMul(TwoProduct(a, b), 2));
  const ExtendedPair lead = PairMul(PairMul(lambda, lambda), q);
  const Real80 s = lambda.hi / a;
  const Real80 r = -lambda.hi / b;
  const Real80 first = (s - r) / 2;
  Real80 sp = s * s;
  Real80 rp = r * r;
  Real80 rest = 0;
  for (int k = 3; k < 80; ++k) {
    const Real80 term = (sp - rp) / k;
    rest += term;
    // Odd terms vanish for equal shapes: the test is on the powers themselves.
    if (std::fabs(sp) + std::fabs(rp) <= 1E-22L * k * first) break;
    sp *= s;
    rp *= r;
  }
  return PairAdd(lead, lambda.hi * rest);
}

}  // namespace

bool SpecialFunctions::UniformBetaTails(Real80 a, Real80 b, const BetaPoint& point, Tails& tails) {
  const Real80 smaller = std::fmin(a, b);
  if (!(smaller >= kUniformBetaShape)) return false;
  ExtendedPair lambda = PairAdd(PairMul(point.y, TwoSum(a, b)), -b);
  if (!(std::fabs(lambda.hi) <= kUniformBetaSpread * smaller)) return false;
  const bool exchanged = lambda.hi < 0;
  if (exchanged) {
    std::swap(a, b);
    lambda = PairNeg(lambda);
  }
  const ExtendedPair f = ExponentOf(a, b, lambda);
  // erfc(sqrt f) / 2 and e^-f.
  const Real80 half = GaussianTailAtSquare(f);
  const Real80 t = PairExp(PairNeg(f));
  Real80 rest = 0;
  if (t > 0) {
    Real80 h, r0, r1, w0;
    if (a < b) {
      h = a / b;
      r0 = 1 / (1 + h);
      r1 = (b - a) / b;
      w0 = 1 / std::sqrt(a * (1 + h));
    } else {
      h = b / a;
      r0 = 1 / (1 + h);
      r1 = (b - a) / a;
      w0 = 1 / std::sqrt(b * (1 + h));
    }
    const Real80 z2 = 2 * f.hi;
    Real80 a0[kTerms + 2] = {};
    Real80 b0[kTerms + 2] = {};
    Real80 c[kTerms + 2] = {};
    Real80 d[kTerms + 2] = {};
    a0[1] = 2 * r1 / 3;
    c[1] = -a0[1] / 2;
    d[1] = -c[1];
    // J_0 = e^f erfc(sqrt f) / 4 sqrt(pi) and J_1 = 2^(-3/2), as the integrals of the sum.
    Real80 j0 = 0.5L / kTwoBySqrtPi * (2 * half / t);
    Real80 j1 = kE1;
    const Real80 leading = j0;
    rest = d[1] * w0 * j1;
    Real80 s = 1;
    const Real80 h2 = h * h;
    Real80 hn = 1;
    Real80 w = w0;
    Real80 znm1 = std::sqrt(z2);
    Real80 zn = z2;
    for (int n = 2; n <= kTerms; n += 2) {
      hn *= h2;
      a0[n] = 2 * r0 * (1 + h * hn) / (n + 2);
      s += hn;
      a0[n + 1] = 2 * r1 * s / (n + 3);
      for (int i = n; i <= n + 1; ++i) {
        const Real80 ri = -0.5L * (i + 1);
        b0[1] = ri * a0[1];
        for (int m = 2; m <= i; ++m) {
          Real80 bsum = 0;
          for (int j = 1; j < m; ++j)
            bsum += (j * ri - (m - j)) * a0[j] * b0[m - j];
          b0[m] = ri * a0[m] + bsum / m;
        }
        c[i] = b0[i] / (i + 1);
        Real80 dsum = 0;
        for (int j = 1; j < i; ++j)
          dsum += d[i - j] * c[j];
        d[i] = -(dsum + c[i]);
      }
      j0 = kE1 * znm1 + (n - 1) * j0;
      j1 = kE1 * zn + n * j1;
      znm1 *= z2;
      zn *= z2;
      w *= w0;
      const Real80 t0 = d[n] * w * j0;
      w *= w0;
      const Real80 t1 = d[n + 1] * w * j1;
      rest += t0 + t1;
      if (std::fabs(t0) + std::fabs(t1) <= kTolerance * (leading + rest)) break;
    }
  }
  // u = 1 + um1: the leading half is kept apart so that only the small parts round.
  const Real80 um1 =
      std::expm1(-(StirlingCorrection(a) + StirlingCorrection(b) - StirlingCorrection(a + b)));
  const Real80 small = half * um1 + (1 + um1) * kTwoBySqrtPi * t * rest;
  const Real80 side = half + small;
  tails = exchanged ? Tails{1 - side, side} : Tails{side, 1 - side};
  return true;
}

}  // namespace pentro
