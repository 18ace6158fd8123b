// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

#include "base/Real80.h"
#include "numlib/ExtendedPair.h"

// Euler's gamma function and its relatives, as pure functions of their arguments. Domain errors
// throw Arg_Exception; a result beyond the extended range is left in the <cfenv> flags.
namespace pentro {

// Chebyshev coefficients of x times the Stirling correction, in u = 200/x^2 - 1 for x >= 10, in
// order (mpmath, 22 digits; the terms left off are below 1E-25).
inline constexpr Real80 kStirlingTable[] = {
    1.666389480451863247206e-1L,   -1.384948176067563840733e-5L,  9.810825646924729426157e-9L,
    -1.809129475572494194263e-11L, 6.221098041892605227126e-14L,  -3.399615005417721944303e-16L,
    2.683181998482698748954e-18L,  -2.868042435334643284529e-20L, 3.962837061046434902919e-22L,
    -6.831888753985773031044e-24L,
};

// Chebyshev coefficients of gamma(1 + f) - 0.9375 in u = 2f - 1 for 0 <= f <= 1, in order
// (mpmath, 22 digits; the terms left off are below 2E-23).
inline constexpr Real80 kGammaTable[] = {
    8.57119559098933142192e-3L,    4.415381324841006757191e-3L,   5.685043681599363378633e-2L,
    -4.219835396418560501013e-3L,  1.326808181212460220584e-3L,   -1.893024529798880432524e-4L,
    3.606925327441245256578e-5L,   -6.056761904460864218486e-6L,  1.055829546302283344732e-6L,
    -1.811967365542384048292e-7L,  3.11772496471532227779e-8L,    -5.354219639019687140874e-9L,
    9.193275519859588946888e-10L,  -1.577941280288339761767e-10L, 2.707980622934954543267e-11L,
    -4.646818653825730144082e-12L, 7.973350192007419656461e-13L,  -1.368078209830916025799e-13L,
    2.347319486563800657233e-14L,  -4.027432614949066932767e-15L, 6.910051747372100912138e-16L,
    -1.185584500221992907052e-16L, 2.034148542496373955201e-17L,  -3.490054341717405849274e-18L,
    5.987993856485305567136e-19L,  -1.027378057872228074494e-19L, 1.762702816060529824964e-20L,
    -3.024320653735306261178e-21L, 5.188914660218397837834e-22L,  -8.902770842456576667661e-23L,
};

// ln sqrt(2 pi), the constant of Stirling's formula.
inline constexpr Real80 kLnSqrt2Pi = 0.91893853320467274178L;
// ln sqrt(pi / 2), the constant of the reflection formula of LnGamma.
inline constexpr Real80 kLnSqrtHalfPi = 0.22579135264472743236L;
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
// The digamma function psi = gamma'/gamma, to about 15 digits (poles are illegal).
Real80 Digamma(Real80 x);
// ln gamma(1 + a) to full relative accuracy near its zeros, for -1/2 <= a <= 3/2.
Real80 LnGamma1p(Real80 a);
// ln(gamma(b + a) / gamma(b)) for b > 0 and 0 <= a <= 1, to full relative accuracy however small
// a is (the difference of the two logarithms would keep only their absolute accuracy).
Real80 LnGammaShift(Real80 b, Real80 a);

// ln |gamma(x)| as a pair, to an absolute error of about 1E-20 (2^-120 relative for large |x|),
// for |x| up to 1E4900; poles are illegal. The exponential of a sum of these keeps its digits.
ExtendedPair LnGammaPair(Real80 x);
// The same at the argument hi + lo (a sum that does not round, such as n + 1).
ExtendedPair LnGammaPair(ExtendedPair x);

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
