// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <limits>

#include "numlib/NumberText.h"

namespace pentro {
namespace {

// Pins the exact text of the general, exponent and fixed notations, and the decimal exponent of a
// number. Each test runs a table of values through one function and compares for equality, so a
// single changed digit fails. The tables concentrate on the places where a result switches form:
// the ends of the plain range, a rounding that carries into a new digit, zero, and the extremes of
// Real80.
TEST(GeneralNotation, IsPlainFromExponentMinus3ToPAndScientificBeyond) {
  struct Case {
    Real80 x;
    int precision;
    const char* text;
  };
  // The exponent counts from a leading 0.ddd: 0.0001 is 0.1E-3 and stays plain, 0.00001 is 0.1E-4
  // and does not. 100 is 0.1E3, so precision 3 writes it plain and precision 2 gives 1E2.
  const Case kCases[] = {
      {0.5L, 18, "0.5"},
      {1234.5L, 18, "1234.5"},
      {0.0001L, 18, "0.0001"},
      {0.00001L, 18, "1E-5"},
      {1E20L, 18, "1E20"},
      {0, 18, "0"},
      {-0.0L, 18, "0"},
      {-2.5L, 18, "-2.5"},
      {1E18L, 18, "1E18"},
      {123456789012345678.0L, 18, "123456789012345678"},
      {1.5E-7L, 18, "1.5E-7"},
      {-1.25E-300L, 18, "-1.25E-300"},
      {100, 3, "100"},
      {100, 2, "1E2"},
      {1.0L / 3, 5, "0.33333"},
      {2.0L / 3, 18, "0.666666666666666667"},
      {123456, 3, "1.23E5"},
      {std::numeric_limits<Real80>::max(), 18, "1.18973149535723177E4932"},
      {std::numeric_limits<Real80>::infinity(), 18, "?"},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(GeneralNotation(c.x, c.precision), c.text) << c.text;
}

TEST(ExponentNotation, PadsTheDigitsAndTheExponent) {
  struct Case {
    Real80 x;
    int precision, minExponentDigits;
    const char* text;
  };
  // Rounding comes before the exponent is fixed: 9.96 to two digits is 10, hence 1.0E+01.
  // Precision 1 still writes two digits.
  const Case kCases[] = {
      {12345, 18, 1, "1.23450000000000000E+4"},
      {0, 4, 2, "0.000E+00"},
      {-1.5E-300L, 3, 2, "-1.50E-300"},
      {5, 2, 3, "5.0E+000"},
      // From four exponent digits on there is no minimum.
      {5, 2, 4, "5.0E+0"},
      {9.96L, 2, 2, "1.0E+01"},
      {0.001L, 4, 2, "1.000E-03"},
      {2, 1, 2, "2.0E+00"},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(ExponentNotation(c.x, c.precision, c.minExponentDigits), c.text) << c.text;
}

TEST(FixedNotation, WritesExactlyGDecimalsRoundedOnce) {
  struct Case {
    Real80 x;
    int precision, decimals;
    const char* text;
  };
  // A tie goes to the even digit, as -0.25 to -0.2. 123456.789 has six digits before the point,
  // more than precision 5, so the decimals are ignored.
  const Case kCases[] = {
      {2, 18, 4, "2.0000"},
      {1.0L / 3, 18, 16, "0.3333333333333333"},
      {0.006L, 18, 2, "0.01"},
      {0.004L, 18, 2, "0.00"},
      {-0.25L, 18, 1, "-0.2"},
      {9.996L, 18, 2, "10.00"},
      {123.456L, 18, 0, "123"},
      {0.00012345L, 18, 6, "0.000123"},
      {123456.789L, 5, 2, "1.2346E5"},
      {0, 18, 3, "0.000"},
      // An exponent beyond P falls back to the general notation.
      {1E20L, 18, 2, "1E20"},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(FixedNotation(c.x, c.precision, c.decimals), c.text) << c.text;
}

TEST(DecimalExponent, CountsDecadesWithExactPowersRoundedDownIncluded) {
  struct Case {
    Real80 x;
    int n;
  };
  // The sign plays no part. Zero and infinity have no decade and get the fixed answers -1 and 0.
  const Case kCases[] = {
      {0, -1},
      {1, 0},
      {9.99L, 0},
      {10, 1},
      {1000, 3},
      {0.001L, -3},
      {-5E-5L, -5},
      // The nearest Real80 to 1E100 lies below it; the nudge still counts it as 10^100.
      {1E100L, 100},
      {1E-100L, -100},
      {std::numeric_limits<Real80>::max(), 4932},
      {std::numeric_limits<Real80>::denorm_min(), -4951},
      {std::numeric_limits<Real80>::infinity(), 0},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(DecimalExponent(c.x), c.n) << c.x;
}

}  // namespace
}  // namespace pentro
