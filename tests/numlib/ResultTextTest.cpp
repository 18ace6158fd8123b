// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "numlib/NumberText.h"
#include "NumlibTestSupport.h"

namespace pentro {
namespace {

// Checks the texts in which results are shown. ResultText picks a format by its kind number and
// writes a value in it; DegMinSecText and NumberFieldText are also tested on their own. Three
// outcomes are kept apart: a text, the mark "?" for values that are not finite, and error 14 for
// finite values that a format cannot show. DegMinSecText reports its failure as an empty optional
// instead.
constexpr int kFixed = static_cast<int>(ResultFormat::FixedPoint);
constexpr int kExponential = static_cast<int>(ResultFormat::Exponential);

// One degree and one hour in radians and hours: mpmath, 30 digits.
constexpr Real80 kRadiansPerDegree = 1.74532925199432957692369076849e-2L;

TEST(ResultText, DefaultTrimsAndSwitchesToExponentsBeyondAMillion) {
  struct Case {
    Real80 x;
    const char* text;
  };
  // Both ends of the plain range belong to it: 1000000 and 0.000001 are written out, 1234567 and
  // 1E-7 get an exponent of at least two digits.
  const Case kCases[] = {
      {1234567, "1.234567E+06"},
      {123456, "123456"},
      {0, "0"},
      {1E-7L, "1E-07"},
      {1000000, "1000000"},
      {1E-6L, "0.000001"},
      {-2.5L, "-2.5"},
      {1.0L / 3, "0.3333333333333333"},
      {-1E300L, "-1E+300"},
      {1E-300L, "1E-300"},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(ResultText(0, 23, 0, c.x), c.text) << c.text;
}

TEST(ResultText, FixedAndExponentialKeepTheirZeros) {
  EXPECT_EQ(ResultText(kFixed, 23, 4, 2), "2.0000");
  // The same 4 means decimals in the fixed format but significant digits here.
  EXPECT_EQ(ResultText(kExponential, 23, 4, 2), "2.000E+00");
  EXPECT_EQ(ResultText(kFixed, 23, 16, 1.0L / 3), "0.3333333333333333");
  // -0.125 is exactly a tie and goes to the even digit.
  EXPECT_EQ(ResultText(kFixed, 23, 2, -0.125L), "-0.12");
}

TEST(ResultText, ValuesThatAreNotFiniteShowAQuestionMarkInEveryKind) {
  // Infinity must give the mark in the kinds with a limited range too, not error 14.
  for (int kind = 0; kind < kResultFormatCount; ++kind) {
    EXPECT_EQ(ResultText(kind, 23, 4, BadValue()), "?") << kind;
    EXPECT_EQ(ResultText(kind, 23, 4, std::numeric_limits<Real80>::infinity()), "?") << kind;
  }
}

TEST(ResultText, AngleUnitAndTimeFormats) {
  struct Case {
    ResultFormat kind;
    Real80 x;
    const char* text;
  };
  // Angles come in radians, and the backslash stands for the degree sign. For 2.53125 pounds,
  // 0.53125 * 16 is 8.5 ounces; for 12.0853 hours, 0.0853 * 60 is 5.118 minutes and 0.118 * 60
  // about 7 seconds.
  const Case kCases[] = {
      {ResultFormat::Fraction, 2.5L, "2 1/2"},
      {ResultFormat::Fraction, 3, "3"},
      {ResultFormat::DegMinSec, 30.25L * kRadiansPerDegree, "30\\15'"},
      {ResultFormat::DegMinSec, -0.5L * kRadiansPerDegree, "-0\\30'"},
      // 180/pi, 60 * 180/pi and 3600 * 180/pi to 16 digits.
      {ResultFormat::Degrees, 1, "57.29577951308232\\"},
      {ResultFormat::Minutes, 1, "3437.746770784939'"},
      {ResultFormat::Seconds, 1, "206264.8062470964\""},
      {ResultFormat::Degrees, 0, "0\\"},
      {ResultFormat::FeetInches, 5.5L, "5 6"},
      {ResultFormat::FeetInches, 1.0104166666666666667L, "1 0 1/8"},
      {ResultFormat::FeetInches, -5.5L, "-5 6"},
      {ResultFormat::FeetInches, 0.25L, "0 3"},
      {ResultFormat::LbsOzs, 2.53125L, "2 8 1/2"},
      {ResultFormat::LbsOzs, 0.5L + 1.0L / 1024, "0 8 1/64"},
      {ResultFormat::HrsMinSec, 2.5L, "2:30:00"},
      {ResultFormat::HrsMinSec, 12.0853L, "12:05:07"},
      {ResultFormat::HrsMinSec, -2.5L, "-2:30:00"},
      {ResultFormat::HrsMinSec, 0, "0:00:00"},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(ResultText(static_cast<int>(c.kind), 23, 0, c.x), c.text) << c.text;
}

TEST(ResultText, FormatsThatCannotShowAValueRaiseError14) {
  EXPECT_EQ(ErrorCodeOf([] { ResultText(10, 23, 0, 1E6L); }), 14);
  EXPECT_EQ(ErrorCodeOf([] { ResultText(4, 23, 0, 1E5L); }), 14);
  EXPECT_EQ(ErrorCodeOf([] { ResultText(3, 23, 0, 1E10L); }), 14);
  EXPECT_EQ(ErrorCodeOf([] { ResultText(8, 23, 0, 1E7L); }), 14);
  EXPECT_EQ(ErrorCodeOf([] { ResultText(9, 23, 0, -3E6L); }), 14);
  // Far beyond every integer type, but the outcome is still error 14 and not an arithmetic fault.
  EXPECT_EQ(ErrorCodeOf([] { ResultText(4, 23, 0, 1E4900L); }), 14);
}

TEST(DegMinSecText, ShowsMinutesAndSecondsOnlyWhenNeeded) {
  struct Case {
    Real80 x;
    bool showAll;
    const char* text;
  };
  // The argument is in degrees, not radians. Ties in the seconds go to even: 10.5 becomes 10 and
  // 11.5 becomes 12. The last row comes to 2147483646 seconds, one below the largest 32-bit
  // integer.
  const Case kCases[] = {
      {30.25L, false, "30\\15'"},
      {30, false, "30\\"},
      {0.5L, false, "0\\30'"},
      {2.5L, true, "2\\30'00\""},
      {1 + 5.0L / 3600, false, "1\\00'05\""},
      {-0.5L, false, "-0\\30'"},
      // Rounded to 0 seconds, the sign is gone.
      {-0.0001L, false, "0\\"},
      {10.5L / 3600, false, "0\\00'10\""},
      {11.5L / 3600, false, "0\\00'12\""},
      {596523.235L, false, "596523\\14'06\""},
  };
  for (const Case& c : kCases) {
    const std::optional<std::string> text = DegMinSecText(c.x, c.showAll);
    ASSERT_TRUE(text.has_value()) << c.text;
    EXPECT_EQ(*text, c.text);
  }
}

TEST(DegMinSecText, FailsWhenTheSecondsLeaveThe32BitRange) {
  // 596524 * 3600 is 2147486400, above the 32-bit maximum of 2147483647.
  EXPECT_FALSE(DegMinSecText(596524, false).has_value());
  EXPECT_FALSE(DegMinSecText(-596524, true).has_value());
  EXPECT_FALSE(DegMinSecText(std::numeric_limits<Real80>::quiet_NaN(), true).has_value());
}

TEST(NumberFieldText, IsTheDefaultFormatInSixteenColumns) {
  EXPECT_EQ(NumberFieldText(2.5L), "2.5");
  // Thirteen decimals, where ResultText with 23 writes sixteen.
  EXPECT_EQ(NumberFieldText(1.0L / 3), "0.3333333333333");
  EXPECT_EQ(NumberFieldText(-1234567), "-1.234567E+06");
  EXPECT_EQ(NumberFieldText(BadValue()), "?");
}

}  // namespace
}  // namespace pentro
