#pragma once

#include <span>

#include "base/Real80.h"

// Euler's gamma function and its relatives, as pure functions of their arguments. Domain errors
// throw Arg_Exception; a result beyond the extended range is left in the <cfenv> flags.
namespace pentro {

// Chebyshev coefficients of the Stirling correction on x > 10, in order.
inline constexpr Real80 kStirlingTable[] = {
    0.166638948045186L, -1.38494817606E-5L, 9.8108256E-9L, -1.80912E-11L, 6.22E-14L, -3.0E-16L,
};

// Chebyshev coefficients of gamma(1 + f) on 0 <= f <= 1 (less 0.9375), in order.
inline constexpr Real80 kGammaTable[] = {
    0.008571195590989331L,
    0.004415381324841007L,
    0.05685043681599363L,
    -0.004219835396418561L,
    0.00132680818121246L,
    -0.000189302452979888L,
    3.60692532744124E-5L,
    -6.0567619044608E-6L,
    1.0558295463022E-6L,
    -1.811967365542E-7L,
    3.11772496471E-8L,
    -5.354219639E-9L,
    9.193275519E-10L,
    -1.57794128E-10L,
    2.70798062E-11L,
    -4.6468186E-12L,
    7.97335E-13L,
    -1.368078E-13L,
    2.34731E-14L,
    -4.0274E-15L,
    6.91E-16L,
    -1.185E-16L,
    2.03E-17L,
};

// ln sqrt(2 pi), the constant of Stirling's formula.
inline constexpr Real80 kLnSqrt2Pi = 0.91893853320467274178L;
// ln sqrt(pi / 2), the constant of the reflection formula of LnGamma.
inline constexpr Real80 kLnSqrtHalfPi = 0.22579135264472743236L;
// Final factor of Gamma: 1 + 83 * 2^-63 (significand 8000000000000053 hex).
inline constexpr Real80 kGammaScale = 1.0L + 83.0L / 9223372036854775808.0L;
// The extended value nearest to pi.
inline constexpr Real80 kPi = 3.14159265358979323846264338327950288L;
// Largest magnitude accepted by LnGamma.
inline constexpr Real80 kLnGammaLimit = 5.1355E4928L;

// Sum of c[k] T_k(u) for k < n, less c[0] / 2 (Clenshaw's recurrence).
Real80 ChebyshevSum(std::span<const Real80> table, int n, Real80 u);
// ln gamma(x) - ((x - 1/2) ln x - x + ln sqrt(2 pi)), for x > 10.
Real80 StirlingCorrection(Real80 x);
// sin(pi x) with the argument reduced exactly; 0 when |pi x| >= 2^63.
Real80 SinPi(Real80 x);
// The sign of gamma(x): 1 for x > 0, alternating between the poles for x < 0.
Real80 GammaSign(Real80 x);

// Euler's gamma function; poles and x beyond 1754.5 in magnitude are illegal.
Real80 Gamma(Real80 x);
// ln |gamma(x)|; poles and |x| > 5.1355E4928 are illegal.
Real80 LnGamma(Real80 x);
// x! = gamma(x + 1), for any real x.
Real80 Factorial(Real80 x);
// The beta function gamma(a) gamma(b) / gamma(a + b).
Real80 Beta(Real80 a, Real80 b);
// Combinations of n things taken k at a time, gamma(n + 1) / (gamma(k + 1) gamma(n - k + 1)).
Real80 Combinations(Real80 n, Real80 k);

}  // namespace pentro
