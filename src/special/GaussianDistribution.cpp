#include <cmath>

#include "base/Exceptions.h"
#include "numlib/ExtendedPair.h"
#include "special/DistributionFamilies.h"
#include "special/GammaFunctions.h"

namespace pentro {

namespace {

// 1 / sqrt(2 pi).
constexpr Real80 kInvSqrt2Pi = 0.398942280401432677939946059934381868L;
// Half a unit in the last place of a value near 1.
constexpr Real80 kHalfUlp = 1.0L / 18446744073709551616.0L;
// From this distance on the central integral is taken as exactly 1.
constexpr Real80 kCentralLimit = 9;
// Below this distance the small tail is (1 - central) / 2, which loses at most a bit there.
constexpr Real80 kTailSeriesLimit = 1;
// Beyond this distance the density and the tails are 0 in the extended range.
constexpr Real80 kFarDistance = 1E9L;

// The central integral P(|Z| <= z) of the standard Gaussian, z >= 0: the series
// 2 phi(z) (z + z^3/3 + z^5/(3 5) + ...) of positive terms.
Real80 Central(Real80 z) {
  if (z >= kCentralLimit) return 1;
  if (z == 0) return 0;
  // z^2 exactly, e^(-z^2/2) with the rounding of the square put back, and the terms and their sum
  // in pairs: the series has up to 200 terms, whose roundings would add up to several ulps.
  const ExtendedPair z2 = TwoProduct(z, z);
  const Real80 e = std::exp(-z2.hi / 2);
  ExtendedPair term = PairMul(PairMul(ExtendedPair{e, -e * z2.lo / 2}, kInvSqrt2Pi), 2 * z);
  ExtendedPair sum = term;
  // Once k + 2 > z^2 the terms fall at least geometrically; stop when the rest is below a
  // thirty-second of an ulp of the sum.
  for (Real80 k = 1;;) {
    k += 2;
    term = PairDiv(PairMul(term, z2), ExtendedPair{k, 0});
    sum = PairAdd(sum, term);
    if (k + 2 > z2.hi && term.hi * z2.hi < kHalfUlp / 16 * sum.hi * (k + 2 - z2.hi)) break;
  }
  return PairValue(sum);
}

// The upper tail P(Z > z) of the standard Gaussian, z >= 0, computed directly: it is
// Q(1/2, z^2/2) / 2, with z^2 split into its rounded value and the rounding error so that a large
// z keeps the digits of its square.
Real80 UpperTail(SpecialFunctions& sf, Real80 z) {
  if (z < kTailSeriesLimit) return (1 - Central(z)) / 2;
  if (z > kFarDistance) return 0;
  const Real80 square = z * z;
  const Real80 error = std::fma(z, z, -square);
  const Real80 x = square / 2;
  const Real80 q = sf.GammaQ(0.5L, x);
  // dQ/dx = -e^-x / sqrt(pi x) carries the rounding error of the square.
  const Real80 correction = (error / 2) * std::exp(-x) / std::sqrt(kPi * x);
  return (q - correction) / 2;
}

// The x with lower tail `lower` and upper tail `upper`: the smaller tail fixes the distance from
// the mean through the inverse of Q(1/2, .).
Real80 InverseGaussian(SpecialFunctions& sf, Real80 m, Real80 s, Real80 lower, Real80 upper) {
  const Real80 twoTails = 2 * (lower <= upper ? lower : upper);
  const Real80 central = 1 - twoTails;
  const Real80 z = std::sqrt(2 * InverseGamma(sf, 0.5L, central, twoTails));
  return lower < upper ? m - s * z : m + s * z;
}

}  // namespace

void CheckPositive(Real80 v) {
  if (!(v > 0)) throw Arg_Exception();
}

Real80 Fgau(Real80 x, Real80 m, Real80 s) {
  CheckPositive(s);
  const Real80 z = (x - m) / s;
  if (std::fabs(z) > kFarDistance) return 0;
  return std::exp(-z * z / 2) / (s * std::sqrt(2 * kPi));
}

Real80 Agau(Real80 x, Real80 m, Real80 s) {
  CheckPositive(s);
  return Central(std::fabs(x - m) / s);
}

Real80 Pgau(SpecialFunctions& sf, Real80 x, Real80 m, Real80 s) {
  CheckPositive(s);
  const Real80 z = std::fabs(x - m) / s;
  if (x > m) return (1 + Central(z)) / 2;
  return UpperTail(sf, z);
}

Real80 Qgau(SpecialFunctions& sf, Real80 x, Real80 m, Real80 s) {
  CheckPositive(s);
  const Real80 z = std::fabs(x - m) / s;
  if (x > m) return UpperTail(sf, z);
  return (1 + Central(z)) / 2;
}

Real80 Ipgau(SpecialFunctions& sf, Real80 p, Real80 m, Real80 s) {
  CheckPositive(s);
  if (!(p > 0 && p < 1)) throw Arg_Exception();
  return InverseGaussian(sf, m, s, p, 1 - p);
}

Real80 Iqgau(SpecialFunctions& sf, Real80 p, Real80 m, Real80 s) {
  CheckPositive(s);
  if (!(p > 0 && p < 1)) throw Arg_Exception();
  return InverseGaussian(sf, m, s, 1 - p, p);
}

Real80 Iagau(SpecialFunctions& sf, Real80 p, Real80 m, Real80 s) {
  CheckPositive(s);
  if (!(p >= 0 && p < 1)) throw Arg_Exception();
  return m + s * std::sqrt(2 * InverseGamma(sf, 0.5L, p, 1 - p));
}

}  // namespace pentro
