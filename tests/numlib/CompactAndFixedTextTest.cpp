// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <limits>

#include "numlib/NumberText.h"

namespace pentro {
namespace {

TEST(CompactText, DropsLeadingZerosPlusSignsAndTrailingZeros) {
  // The precision counts significant digits: -12345.678 at 5 becomes -1.2346E4.
  struct Case {
    Real80 x;
    int precision;
    const char* text;
  };
  // 9999.5 and 12345 lie on either side of the change to an exponent: four digits before the point
  // are still written out, five are not.
  const Case kCases[] = {
      {0.5L, 18, ".5"},
      {-0.25L, 18, "-.25"},
      {2.5L, 18, "2.5"},
      {0, 18, "0"},
      {12345, 18, "1.2345E4"},
      {10000, 18, "1E4"},
      {9999.5L, 18, "9999.5"},
      {1.5E-7L, 18, "1.5E-7"},
      {-3E100L, 18, "-3E100"},
      {-1E-5L, 18, "-1E-5"},
      {1.0L / 3, 12, ".333333333333"},
      {1.0L / 3, 18, ".333333333333333333"},
      {1E-1000L, 18, "1E-1000"},
      {-12345.678L, 5, "-1.2346E4"},
      {std::numeric_limits<Real80>::infinity(), 18, "?"},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(CompactText(c.x, c.precision), c.text) << c.text;
  EXPECT_EQ(CompactText(BadValue(), 18), "?");
}

TEST(FixedText, ShowsAtMostSixteenDigitsAndSwitchesToExponentsWhenNoDecimalFits) {
  // The digits are decimals in the fixed form. trim drops trailing zeros and a point left bare, so
  // 123.4 with no decimals gives 123 instead of "123."; noPad leaves out the blanks that fill the
  // width.
  struct Case {
    int width, digits;
    bool exponential, trim, noPad;
    Real80 x;
    const char* text;
  };
  // 123456789.125 asks for 16 decimals but gets 7, because its 9 whole digits count towards the
  // sixteen. The untrimmed exponent forms leave one column of the width free: 11 characters in 12,
  // 15 in 16 and 7 in 8.
  const Case kCases[] = {
      {12, 12, false, false, false, 1E20L, " 1.00000E+20"},
      {10, 4, false, false, false, 2, "    2.0000"},
      {12, 6, false, true, false, 2.5L, "         2.5"},
      {10, 0, false, false, false, 123.4L, "      123."},
      {10, 0, false, true, true, 123.4L, "123"},
      {23, 16, false, false, true, 1.0L / 3, "0.3333333333333333"},
      {23, 16, false, false, true, 123456789.125L, "123456789.1250000"},
      {16, 12, true, false, true, 1E100L, "1.00000000E+100"},
      {16, 12, true, true, true, 1E100L, "1E+100"},
      {16, 12, true, true, true, -2.5E-10L, "-2.5E-10"},
      {8, 8, false, false, false, 123456789, " 1.2E+08"},
      {6, 6, false, false, false, BadValue(), "     ?"},
      {6, 6, false, false, true, std::numeric_limits<Real80>::infinity(), "?"},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(FixedText(c.width, c.digits, c.exponential, c.trim, c.noPad, c.x), c.text) << c.text;
}

}  // namespace
}  // namespace pentro
