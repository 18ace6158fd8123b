// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <cstddef>

#include "special/DistributionFamilies.h"
#include "special/StudentSides.h"

// The upper tail of Student's t distribution for large degrees of freedom n as Fisher's expansion
// around the Gaussian tail:
//   Q_n(t) = Q(t) + phi(t) (R_1(t)/n + R_2(t)/n^2 + ... + R_7(t)/n^7),
// R_k odd polynomials of degree 4k - 1 (R_1 = (t^3 + t)/4). Each R_k solves t R - R' = p_k, p_k
// the coefficient of 1/n^k in the ratio of the densities, so that the integral of phi p_k from t
// to infinity is phi(t) R_k(t). Where t^4 <= n/100 and n >= 1000 the terms fall at least a
// hundredfold, the eighth term is below 1E-22 of the tail (checked against mpmath's incomplete
// beta function), and the sum is a correction of at most 1/400 of Q(t), so plain arithmetic
// suffices for it.
namespace pentro {

namespace {

constexpr Real80 kLeastN = 1000;
// The largest t^4/n of the expansion.
constexpr Real80 kMostT4OverN = 0.01L;
// Beyond this t the Gaussian tail is below the extended range, and the powers of t might leave
// it for a huge n.
constexpr Real80 kMostT = 160;
// 1 / sqrt(2 pi).
constexpr Real80 kInvSqrt2Pi = 0.398942280401432677939946059934381868L;

// The coefficients of R_k(t)/t as polynomials in t^2, highest power first (printed from the
// series of the densities' ratio with sympy's exact rationals).
constexpr Real80 kR1[] = {0.25L, 0.25L};
constexpr Real80 kR2[] = {0.03125L, -0.0729166666666666666666667L, -0.0520833333333333333333333L,
                          -0.03125L};
constexpr Real80 kR3[] = {0.00260416666666666666666667L,
                          -0.0286458333333333333333333L,
                          0.0364583333333333333333333L,
                          0.015625L,
                          -0.0078125L,
                          -0.0390625L};
constexpr Real80 kR4[] = {0.000162760416666666666666667L, -0.00406901041666666666666667L,
                          0.0241427951388888888888889L,   -0.0232313368055555555555556L,
                          -0.0101888020833333333333333L,  -0.00231119791666666666666667L,
                          0.00992838541666666666666667L,  0.01025390625L};
constexpr Real80 kR5[] = {8.13802083333333333333333e-6L,
                          -0.000360785590277777777777778L,
                          0.00478515625L,
                          -0.0203884548611111111111111L,
                          0.016259765625L,
                          0.00675455729166666666666667L,
                          0.00309244791666666666666667L,
                          0.00048828125L,
                          0.0145263671875L,
                          0.0487060546875L};
constexpr Real80 kR6[] = {
    3.39084201388888888888889e-7L,  -2.33968098958333333333333e-5L, 0.000544230143229166666666667L,
    -0.00509187674816743827160494L, 0.0174253864052854938271605L,   -0.0121283960090112433862434L,
    -0.00471640289145171957671958L, -0.00206760628513558201058201L, 0.00141616094680059523809524L,
    0.000696818033854166666666667L, -0.0125376383463541666666667L,  -0.0132598876953125L};
constexpr Real80 kR7[] = {
    1.21101500496031746031746e-8L,   -1.19890485491071428571429e-6L, 4.3071767009755291005291e-5L,
    -0.000699307342475473985890653L, 0.00517454736026716820987654L,  -0.015088774665953621031746L,
    0.00946524483816964285714286L,   0.00350918240017361111111111L,  0.00162633260091145833333333L,
    -0.00105412801106770833333333L,  -0.00342559814453125L,          -0.00656890869140625L,
    -0.047794342041015625L,          -0.150012969970703125L};

template <std::size_t N>
Real80 Horner(const Real80 (&c)[N], Real80 u) {
  Real80 s = c[0];
  for (std::size_t k = 1; k < N; ++k)
    s = s * u + c[k];
  return s;
}

}  // namespace

std::optional<StudentSides> StudentLargeSides(Real80 t, Real80 n) {
  if (!(n >= kLeastN && t <= kMostT)) return std::nullopt;
  const ExtendedPair square = TwoProduct(t, t);
  const Real80 u = square.hi;
  if (!(u * u <= kMostT4OverN * n)) return std::nullopt;
  const Real80 e = 1 / n;
  const Real80 sum =
      e * (Horner(kR1, u) +
           e * (Horner(kR2, u) +
                e * (Horner(kR3, u) +
                     e * (Horner(kR4, u) +
                          e * (Horner(kR5, u) + e * (Horner(kR6, u) + e * Horner(kR7, u)))))));
  // phi(t) with the rounding of t^2 put back.
  const Real80 density = kInvSqrt2Pi * std::exp(-u / 2) * (1 - square.lo / 2);
  const Real80 correction = density * t * sum;
  const ExtendedPair upper = TwoSum(Qgau(t, 0, 1), correction);
  const ExtendedPair tails{2 * upper.hi, 2 * upper.lo};
  // Near the centre 1 - 2 Q(t) would lose the central probability's digits to the rounding of
  // Q(t); there it is the Gaussian's central integral less the correction.
  if (t < 1) return StudentSides{TwoSum(Agau(t, 0, 1), -2 * correction), tails};
  return StudentSides{PairAdd(PairNeg(tails), 1), tails};
}

}  // namespace pentro
