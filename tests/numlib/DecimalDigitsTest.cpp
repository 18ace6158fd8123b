// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <string>

#include "../support/CommaLocale.h"
#include "numlib/NumberText.h"

namespace pentro {
namespace {

// The value is 0.digits times ten to the exponent: 1234.5 is "12345" with exponent 4. Trailing
// zeros are dropped, so 1E100 is "1" with exponent 101, and zero has an empty string with exponent
// 0.
struct Case {
  const char* name;
  Real80 x;
  int precision;
  const char* digits;
  int exponent;
};

// Expected digits: the exact binary value (mpmath) rounded half to even by Python's decimal.
const Case kCases[] = {
    {"zero", 0.0L, 18, "", 0},
    {"1234.5", 1234.5L, 18, "12345", 4},
    {"1/3", 1.0L / 3, 18, "333333333333333333", 0},
    {"1/3", 1.0L / 3, 17, "33333333333333333", 0},
    {"2/3", 2.0L / 3, 18, "666666666666666667", 0},
    {"2/3", 2.0L / 3, 2, "67", 0},
    {"pi", 3.14159265358979323846L, 18, "314159265358979324", 1},
    {"0.1", 0.1L, 18, "1", 0},
    {"0.15", 0.15L, 2, "15", 0},
    {"2^64", 18446744073709551616.0L, 18, "184467440737095516", 20},
    {"2^64", 18446744073709551616.0L, 17, "18446744073709552", 20},
    {"exact tie 0.125 goes to even", 0.125L, 2, "12", 0},
    {"exact tie 0.375 goes to even", 0.375L, 2, "38", 0},
    {"just above the tie 0.125", 0.125L + 0x1p-66L, 2, "13", 0},
    {"just below the tie 0.125", 0.125L - 0x1p-67L, 2, "12", 0},
    {"carry into a new decade", 10.0L - 0x1p-60L, 18, "1", 2},
    {"1E100 rounded down", 1E100L, 18, "1", 101},
    {"largest", std::numeric_limits<Real80>::max(), 18, "118973149535723177", 4933},
    {"largest", std::numeric_limits<Real80>::max(), 2, "12", 4933},
    {"smallest denormal", std::numeric_limits<Real80>::denorm_min(), 18, "36451995318824746",
     -4950},
    {"denormal near 1E-4940", 27433340514.0L * 0x1p-16445L, 18, "999999999996053252", -4940},
    {"denormal near 1E-4940", 27433340514.0L * 0x1p-16445L, 12, "999999999996", -4940},
    {"precision below 2 is 2", 2.0L / 3, 1, "67", 0},
    {"precision above 18 is 18", 1.0L / 3, 25, "333333333333333333", 0},
};

// Each value is converted with both signs. The digits and the exponent are checked for the
// positive one, the sign flag for both.
TEST(DecimalDigits, AreTheCorrectlyRoundedNearestDecimal) {
  for (const Case& c : kCases) {
    const DigitString d = DecimalDigits(c.x, c.precision);
    EXPECT_EQ(d.digits, c.digits) << c.name << " P=" << c.precision;
    EXPECT_EQ(d.exponent, c.exponent) << c.name << " P=" << c.precision;
    EXPECT_FALSE(d.negative) << c.name;
    // Zero is exempt because its negation, -0.0, does not set the flag.
    EXPECT_TRUE(DecimalDigits(-c.x, c.precision).negative || c.x == 0) << c.name;
  }
}

TEST(DecimalDigits, NegativeZeroAndNonFiniteValuesHaveNoDigits) {
  EXPECT_FALSE(DecimalDigits(-0.0L, 18).negative);
  // An infinity gives the same empty string as zero, so the digits alone do not tell the two
  // apart.
  EXPECT_EQ(DecimalDigits(std::numeric_limits<Real80>::infinity(), 18).digits, "");
  EXPECT_EQ(DecimalDigits(BadValue(), 18).digits, "");
}

// Whichever limit cuts off more digits decides. 123456.789 with 5 digits and 2 decimals stops at
// the digits and gives 12346, while 18 digits stop at the decimals and give 12345679.
TEST(FixedDecimalDigits, RoundOnceAtTheCoarserOfDigitsAndDecimals) {
  // The exponent follows the rounded value: 9.996 to 2 decimals is 10.00, so "1" with exponent 2.
  // A value that rounds away altogether, such as 0.004, ends as zero does, with no digits and
  // exponent 0.
  struct FixedCase {
    Real80 x;
    int precision, decimals;
    const char* digits;
    int exponent;
  };
  // Python's decimal, half to even, on the exact binary values.
  const FixedCase kFixedCases[] = {
      {0.125L, 18, 2, "12", 0},
      {0.006L, 18, 2, "1", -1},
      {0.004L, 18, 2, "", 0},
      {9.996L, 18, 2, "1", 2},
      {0.25L, 18, 1, "2", 0},
      {0.00012345L, 18, 6, "123", -3},
      {123456.789L, 5, 2, "12346", 6},
      {123456.789L, 18, 2, "12345679", 6},
      {2.0L / 3, 18, 0, "1", 1},
      {0.4L, 18, 0, "", 0},
      {1.0L / 3, 18, 16, "3333333333333333", 0},
  };
  for (const FixedCase& c : kFixedCases) {
    const DigitString d = FixedDecimalDigits(c.x, c.precision, c.decimals);
    EXPECT_EQ(d.digits, c.digits) << c.x << " P=" << c.precision << " g=" << c.decimals;
    EXPECT_EQ(d.exponent, c.exponent) << c.x << " P=" << c.precision << " g=" << c.decimals;
  }
}

// Number text is the same under a locale whose decimal separator is a comma.
TEST(NumberTextLocale, IgnoresTheProcessLocale) {
  // A null locale only queries the current setting. The C library owns the returned text and a
  // later setlocale may overwrite it, so it is copied before the locale changes.
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  if (!test::SetCommaLocale(LC_ALL)) GTEST_SKIP() << "no de_DE.UTF-8 locale";
  // All conversions run while the comma locale is active, and their results are kept for checking
  // afterwards.
  const DigitString d = DecimalDigits(2.5L, 18);
  const std::string general = GeneralNotation(2.5L, 18);
  const std::string fixed = FixedNotation(2.5L, 18, 3);
  const std::string exponent = ExponentNotation(2.5L, 4, 2);
  const std::optional<Real80> read = ConvertDecimal("2.5");
  const Real80 parsed = ParseNumber("-1.25E-3");
  // The locale is restored before the first check, because a failing ASSERT leaves the test at
  // once and would otherwise pass the comma locale on to later tests.
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_EQ(d.digits, "25");
  EXPECT_EQ(general, "2.5");
  EXPECT_EQ(fixed, "2.500");
  EXPECT_EQ(exponent, "2.500E+00");
  // This must be an ASSERT: the next check dereferences the optional, which is undefined when it
  // is empty.
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(*read, 2.5L);
  EXPECT_EQ(parsed, -1.25E-3L);
}

}  // namespace
}  // namespace pentro
