// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "Near.h"
#include "base/Exceptions.h"
#include "special/GammaFunctions.h"

namespace pentro {
namespace {

// The Chebyshev table of gamma(1 + f) holds about 17 digits, so everything built on it does.
constexpr Real80 kTableTolerance = 3E-17L;
// Stirling's branch exponentiates a logarithm of up to about 11000: its rounding grows with it.
constexpr Real80 kStirlingTolerance = 2E-15L;

TEST(Gamma, MatchesReferenceValuesOnBothBranchesAndBothSides) {
  // mpmath, 25 digits, at the extended values of the arguments.
  const Reference cases[] = {
      {"gam 0.5", Gamma(0.5L), 1.772453850905516027298167L},
      {"gam 13", Gamma(13), 479001600.0L},
      {"gam -0.5", Gamma(-0.5L), -3.544907701811032054596335L},
      {"gam -13.5", Gamma(-13.5L), 1.360449247303171048629377E-10L},
      {"gam 7.3", Gamma(7.3L), 1271.423633663909273480982L},
      {"gam -2.7", Gamma(-2.7L), -0.931082784838963781032437L},
      {"gam 1E-10", Gamma(1E-10L), 9999999999.422784335013593L},
      {"gam 20", Gamma(20), 121645100408832000.0L},
  };
  for (const Reference& c : cases)
    EXPECT_TRUE(RelativelyNear(c.actual, c.expected, kTableTolerance)) << c.what;
  const Reference large[] = {
      {"gam 100.25", Gamma(100.25L), 2.948466281838769970009845E+156L},
      {"gam 1754.4", Gamma(1754.4L), 2.23900877844665879667064E+4928L},
      {"gam -170.3", Gamma(-170.3L), -1.14492799838790875536728E-307L},
  };
  for (const Reference& c : large) {
    EXPECT_TRUE(RelativelyNear(c.actual, c.expected, kStirlingTolerance)) << c.what;
  }
}

TEST(Gamma, PolesAndOverflowAreIllegalArguments) {
  for (Real80 x : {0.0L, -3.0L, -13.0L, -20.0L, 1754.5L, -1E19L}) {
    EXPECT_THROW(Gamma(x), Arg_Exception) << static_cast<double>(x);
  }
  EXPECT_TRUE(std::isfinite(Gamma(1754.4L)));
}

TEST(LnGamma, IsTheLogarithmOfTheAbsoluteValue) {
  // mpmath, 25 digits.
  const Reference cases[] = {
      {"lgm -0.5", LnGamma(-0.5L), 1.265512123484645396488946L},
      {"lgm 0.5", LnGamma(0.5L), 0.5723649429247000870717137L},
      {"lgm 3", LnGamma(3), 0.6931471805599453094172321L},
      {"lgm 20", LnGamma(20), 39.33988418719949403622465L},
      {"lgm -20.25", LnGamma(-20.25L), -41.60096191534052430186524L},
      {"lgm 1E100", LnGamma(1E100L), 2.292585092994045683941857E+102L},
      {"lgm 1E4000", LnGamma(1E4000L), 9.209340371976182736040157E+4003L},
  };
  for (const Reference& c : cases)
    EXPECT_TRUE(RelativelyNear(c.actual, c.expected, 1E-16L)) << c.what;
}

TEST(LnGamma, PolesAndHugeArgumentsAreIllegal) {
  EXPECT_THROW(LnGamma(6.0E4928L), Arg_Exception);
  EXPECT_THROW(LnGamma(-2), Arg_Exception);
  EXPECT_THROW(LnGamma(-20), Arg_Exception);
  EXPECT_THROW(LnGamma(0), Arg_Exception);
}

TEST(Factorial, IsGammaOfTheNextArgument) {
  // mpmath, 25 digits.
  EXPECT_TRUE(RelativelyNear(Factorial(5), 120.0L, kTableTolerance));
  EXPECT_TRUE(RelativelyNear(Factorial(0.5L), 0.8862269254527580136490837L, kTableTolerance));
  EXPECT_TRUE(RelativelyNear(Factorial(0), 1.0L, kTableTolerance));
  EXPECT_TRUE(RelativelyNear(Factorial(-0.5L), 1.772453850905516027298167L, kTableTolerance));
  EXPECT_TRUE(RelativelyNear(Factorial(10.5L), 11899423.08396224845701303L, kTableTolerance));
  EXPECT_THROW(Factorial(-1), Arg_Exception);
}

TEST(Combinations, MatchReferenceValuesOnBothBranches) {
  // mpmath, 25 digits; the first four use gamma itself, the others its logarithm (n + 1 > 50).
  EXPECT_TRUE(RelativelyNear(Combinations(5, 2), 10.0L, kTableTolerance));
  EXPECT_TRUE(RelativelyNear(Combinations(10.5L, 3.2L), 165.2861093672564206058792L, 1E-16L));
  EXPECT_TRUE(RelativelyNear(Combinations(49, 20), 28277527346376.0L, 1E-16L));
  EXPECT_TRUE(RelativelyNear(Combinations(60, 30), 118264581564861424.0L, 2E-16L));
  EXPECT_TRUE(RelativelyNear(Combinations(1000, 500), 2.702882409454365695156147E+299L, 1E-14L));
}

TEST(Combinations, LogarithmicBranchCarriesTheSignOfGamma) {
  // gamma(n - k + 1) = gamma(-0.5) < 0 (mpmath, 25 digits).
  EXPECT_TRUE(RelativelyNear(Combinations(60, 61.5L), -0.0005884979745417128131420959L, 1E-15L));
}

TEST(Beta, MatchesReferenceValuesAndCarriesTheSign) {
  // mpmath, 25 digits.
  EXPECT_TRUE(RelativelyNear(Beta(2, 3), 1.0L / 12, kTableTolerance));
  EXPECT_TRUE(RelativelyNear(Beta(0.5L, 0.5L), 3.141592653589793238462643L, kTableTolerance));
  EXPECT_TRUE(RelativelyNear(Beta(-0.5L, 2), -4.0L, kTableTolerance));
  EXPECT_TRUE(RelativelyNear(Beta(3.7L, 45.6L), 0.000002726075127447076365184466L, 1E-15L));
  EXPECT_TRUE(RelativelyNear(Beta(30, 25), 2.376437893151415773924569E-17L, 1E-15L));
  // The logarithmic branch (a + b > 50) with gamma(-0.5) < 0.
  EXPECT_TRUE(RelativelyNear(Beta(-0.5L, 60), -27.28670164142101024036807L, 1E-15L));
}

// Within three units of the last place: the functions round a few times at most.
constexpr Real80 kFewUlps = 3 * 1.0842021724855044340E-19L;

TEST(Gamma, LargeArgumentsKeepEveryDigit) {
  // mpmath, 25 digits, at the extended values of the arguments. Exponentiating a rounded
  // logarithm of up to 11000 gave 15 to 16 digits here.
  const Reference cases[] = {
      {"gam -400.7", Gamma(-400.7L), -9.134624273987555249444262E-871L},
      {"gam 1000.5", Gamma(1000.5L), 1.272301195695055464182244E+2566L},
      {"gam 170.6", Gamma(170.6L), 9.295995953501189393049129E+305L},
      {"449!", Factorial(449), 3.851930518028072576321585E+997L},
      // 127.7 + 1 rounds to the next binade: the rounding is put back through psi.
      {"127.7!", Factorial(127.7L), 8.987544045715243416756037E+214L},
      {"bet 1E5 20.25", Beta(1E5L, 20.25L), 1.437016098045009327457632E-84L},
      {"lgm 2.1", LnGamma(2.1L), 0.04543773854448513585356613L},
      {"lgm -2.7", LnGamma(-2.7L), -0.07140708531564588576111009L},
  };
  for (const Reference& c : cases)
    EXPECT_TRUE(RelativelyNear(c.actual, c.expected, kFewUlps)) << c.what;
}

TEST(Gamma, WholeArgumentsGiveTheRoundedFactorials) {
  // The exact products (Python integers): 25! has 64 bits once its factors 2 are taken out.
  EXPECT_EQ(Gamma(21), 2432902008176640000.0L);
  EXPECT_EQ(Factorial(25), 15511210043330985984000000.0L);
  EXPECT_EQ(Factorial(5), 120.0L);
  EXPECT_EQ(Gamma(1), 1.0L);
  EXPECT_EQ(Gamma(2), 1.0L);
  EXPECT_EQ(Combinations(1E6L, 3), 166666166667000000.0L);
  EXPECT_EQ(Combinations(5, 2), 10.0L);
  EXPECT_EQ(Combinations(60, 30), 118264581564861424.0L);
}

TEST(ChebyshevSum, IsClenshawsSumLessHalfTheFirstCoefficient) {
  // T0 = 1, T1 = u, T2 = 2u^2 - 1 at u = 0.5: 1 + 2 * 0.5 + 3 * (-0.5) - 1/2.
  const Real80 table[] = {1, 2, 3};
  EXPECT_EQ(ChebyshevSum(table, 3, 0.5L), 1 + 1.0L - 1.5L - 0.5L);
}

TEST(StirlingCorrection, MatchesTheRemainderOfStirlingsFormula) {
  // mpmath: ln gamma(x) - ((x - 1/2) ln x - x + ln sqrt(2 pi)), 20 digits.
  EXPECT_TRUE(RelativelyNear(StirlingCorrection(15), 0.0055547335519628013710L, 2E-15L));
  EXPECT_TRUE(RelativelyNear(StirlingCorrection(1E10L), 1.0L / 12 / 1E10L, 1E-15L));
  EXPECT_EQ(StirlingCorrection(1E12L), (1.0L / 12) / 1E12L);
}

}  // namespace
}  // namespace pentro
