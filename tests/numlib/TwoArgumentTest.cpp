// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "numlib/Elementary.h"
#include "numlib/ElementaryConstants.h"
#include "NumlibTestSupport.h"

namespace pentro {
namespace {

// Checks the functions that combine two or three numbers: polar coordinates, extremes, means,
// mixed units, rounding to a step and the modulo, together with the sign function. Results that
// can be exact are compared for equality, the others within a few units of a reference value.
// Failures go through Fails, which accepts either a thrown ArithmeticFault or a raised
// floating-point flag. Many rows pin a convention, such as which argument wins a tie or whose sign
// the result takes.
TEST(TwoArgument, SignIsOneZeroOrMinusOne) {
  EXPECT_EQ(Sign(2.5L), 1);
  // A denormal is still positive; it must not be taken for 0.
  EXPECT_EQ(Sign(1E-4950L), 1);
  EXPECT_EQ(Sign(0.0L), 0);
  EXPECT_EQ(Sign(-0.0L), 0);
  EXPECT_EQ(Sign(-3.0L), -1);
}

// PolarAngle takes x first, the reverse of std::atan2. At the origin it gives pi/2, where
// std::atan2 would give 0.
TEST(TwoArgument, PolarAngleCoversMinusPiToPi) {
  struct Case {
    Real80 x, y, expected;
  };
  // mpmath, 30 digits: atan2(y, x).
  constexpr Case kCases[] = {
      {0, 0, kPiOver2},
      {0, 5, kPiOver2},
      {0, -5, -kPiOver2},
      {-1, 0, kPi},
      {1, 1, 7.85398163397448309615660845820e-1L},
      {-1, 1, 2.35619449019234492884698253746L},
      {-1, -1, -2.35619449019234492884698253746L},
      {-1, -0.0001L, -3.14149265359012657179397557313L},
      {3, -4, -9.27295218001612232428512462922e-1L},
  };
  for (const Case& c : kCases)
    EXPECT_TRUE(WithinUlps(PolarAngle(c.x, c.y), c.expected, kFewUlps)) << c.x << ", " << c.y;
}

TEST(TwoArgument, PolarRadiusIsComputedDirectly) {
  EXPECT_EQ(PolarRadius(3, 4), 5.0L);
  EXPECT_EQ(PolarRadius(-3, -4), 5.0L);
  // The squares overflow although the radius would fit.
  EXPECT_TRUE(Fails([] { return PolarRadius(1E3000L, 1E3000L); }));
}

TEST(TwoArgument, ExtremesReturnTheSecondArgumentOnTies) {
  // The signs of zeros tell which argument came back.
  EXPECT_TRUE(std::signbit(Minimum(0.0L, -0.0L)));
  // The two zeros compare equal, so the second argument, here the positive zero, is returned.
  EXPECT_FALSE(std::signbit(Minimum(-0.0L, 0.0L)));
  EXPECT_FALSE(std::signbit(Maximum(-0.0L, 0.0L)));
  EXPECT_EQ(Minimum(1, 2), 1.0L);
  EXPECT_EQ(Minimum(1, 1), 1.0L);
  EXPECT_EQ(Maximum(1, 2), 2.0L);
  EXPECT_EQ(MaxAbs(-3, 3), 3.0L);
  // The argument comes back with its sign; only the comparison uses magnitudes.
  EXPECT_EQ(MaxAbs(3, -3), -3.0L);
  EXPECT_EQ(MaxAbs(-4, 3), -4.0L);
}

TEST(TwoArgument, MeansAndTheirFailures) {
  EXPECT_EQ(Mean(1, 4), 2.5L);
  EXPECT_EQ(GeoMean(2, 8), 4.0L);
  // Two negative numbers have a positive product, 16, and so a mean of 4; mixed signs fail below.
  EXPECT_EQ(GeoMean(-2, -8), 4.0L);
  EXPECT_EQ(HarmMean(1, 3), 1.5L);
  EXPECT_TRUE(Fails([] { return GeoMean(-2, 8); }));
  EXPECT_TRUE(Fails([] { return HarmMean(0, 1); }));
  // The reciprocals cancel, which leaves a division by zero.
  EXPECT_TRUE(Fails([] { return HarmMean(2, -2); }));
}

TEST(TwoArgument, UnitsCombineWithoutRangeChecks) {
  EXPECT_EQ(PoundsOunces(2, 8), 2.5L);
  EXPECT_EQ(PoundsOunces(0, 40), 2.5L);
  EXPECT_EQ(FeetInches(5, 6), 5.5L);
  // Minutes above 59 simply carry over: 1 + 90/60 hours.
  EXPECT_EQ(HoursMinSec(1, 90, 0), 2.5L);
  EXPECT_TRUE(WithinUlps(HoursMinSec(1, 0, 5), 1.00138888888888888888888888889L, kFewUlps));
  EXPECT_TRUE(WithinUlps(FeetInches(0, 1), 8.33333333333333333333333333333e-2L, 1));
}

TEST(TwoArgument, RoundToGoesToTheNearestMultipleWithTiesToEven) {
  struct Case {
    Real80 a, b, expected;
  };
  // The quotient is rounded, then multiplied back: 1250 / 100 is 12.5, a tie that goes to 12,
  // hence 1200. For 7 and -2 the quotient -3.5 goes to -4, and -4 * -2 is 8.
  constexpr Case kCases[] = {
      {7.5L, 1, 8},        {6.5L, 1, 6},      {1234, 100, 1200},
      {1250, 100, 1200},   {1350, 100, 1400}, {-2.5L, 1, -2},
      {0.26L, 0.5L, 0.5L}, {7, -2, 8},        {-2147483648.4L, 1, -2147483648.0L},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(RoundTo(c.a, c.b), c.expected) << c.a << ", " << c.b;
}

TEST(TwoArgument, RoundToFailsForZeroStepsAndQuotientsBeyond32Bits) {
  EXPECT_TRUE(Fails([] { return RoundTo(1, 0); }));
  EXPECT_TRUE(Fails([] { return RoundTo(0, 0); }));
  EXPECT_TRUE(Fails([] { return RoundTo(1E10L, 1); }));
  // The tie rounds up to 2147483648, one beyond the 32-bit range; with .4 the quotient rounds to
  // 2147483647 and fits.
  EXPECT_TRUE(Fails([] { return RoundTo(2147483647.5L, 1); }));
  EXPECT_FALSE(Fails([] { return RoundTo(2147483647.4L, 1); }));
}

TEST(TwoArgument, ModuloTakesTheSignOfTheDivisor) {
  struct Case {
    Real80 a, b, expected;
  };
  // The quotient is rounded down, not toward zero: -7 / 3 gives -3, and -7 + 9 is 2.
  constexpr Case kCases[] = {
      {7, 3, 1}, {-7, 3, 2}, {7, -3, -2}, {-7, -3, -1}, {-6, 3, 0}, {-4, 2, 0}, {5.5L, 2, 1.5L},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(Modulo(c.a, c.b), c.expected) << c.a << ", " << c.b;
  EXPECT_TRUE(Fails([] { return Modulo(1, 0); }));
}

TEST(TwoArgument, ModuloStaysInsideTheHalfOpenRangeAndIsExact) {
  // 1 - 1E-30 rounds to 1 = b, outside [0, 1): the result is 0, as for a whole multiple.
  EXPECT_EQ(Modulo(-1E-30L, 1), 0.0L);
  EXPECT_EQ(Modulo(1E-30L, -1), 0.0L);
  // Already between -1 and 0, so it comes back unchanged.
  EXPECT_EQ(Modulo(-1E-20L, -1), -1E-20L);
  // The remainder is exact however large the quotient (mpmath, 30 digits, of the Real80 values).
  EXPECT_EQ(Modulo(1E20L, 3), 1.0L);
  EXPECT_TRUE(WithinUlps(Modulo(1E300L, 7.7L), 6.16900738417704853824158339748L, 1));
  EXPECT_TRUE(WithinUlps(Modulo(123.456L, 0.1L), 0.056000000000000000881131105579L, 1));
}

TEST(TwoArgument, SumsThatNearlyCancelKeepTheirDigits) {
  // mpmath, 30 digits, of the Real80 nearest to each argument.
  EXPECT_TRUE(WithinUlps(HarmMean(1, -1.0000001L), 20000002.0000103558828179526661L, 2));
  EXPECT_TRUE(WithinUlps(HarmMean(1E-300L, 1E300L), 1.99999999999999999993060011335e-300L, 2));
  // Two feet cancel against 24 of the 25 inches. Rounding 25/12 before adding -2 could leave an
  // error of 12 units in the remaining 1/12, where one is allowed.
  EXPECT_TRUE(WithinUlps(FeetInches(-2, 25), 0.0833333333333333333333333333333L, 1));
  EXPECT_TRUE(WithinUlps(FeetInches(1.5L, -17.9L), 0.00833333333333333336224539126628L, 1));
  // 3600 - 3540 - 59.9 leaves a tenth of a second, so nearly every leading digit cancels.
  EXPECT_TRUE(WithinUlps(HoursMinSec(1, -59, -59.9L), 2.77777777777777773922836720052e-5L, 1));
  EXPECT_EQ(HoursMinSec(2, 30, 0), 2.5L);
  EXPECT_EQ(FeetInches(-1, 12), 0.0L);
  EXPECT_TRUE(Fails([] { return HarmMean(1, -1); }));
}

}  // namespace
}  // namespace pentro
