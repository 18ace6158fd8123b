// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <limits>

#include "numlib/NumberText.h"
#include "NumlibTestSupport.h"

namespace pentro {
namespace {

TEST(FractionText, UsesTheSmallestDenominatorThatReproducesTheValue) {
  struct Case {
    Real80 x;
    const char* text;
  };
  const Case kCases[] = {
      {2.5L, "2 1/2"},
      {0.75L, "3/4"},
      {-1.25L, "-1 1/4"},
      {1.0L / 3, "1/3"},
      {3, "3"},
      {3.14159265358979323846L, "3 142/1000"},
      {0.1L, "1/10"},
      {3.0000001L, "3 0/1000"},
      {0, "0"},
      {-7, "-7"},
      {0.0001L, "0/1000"},
      {998.0L / 999, "998/999"},
      {1E9L + 0.5L, "1000000000 1/2"},
      // Within the tolerance of 0: the whole number 0, never an empty text or a lone sign.
      {1E-20L, "0"},
      {-1E-20L, "-0"},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(FractionText(c.x), c.text) << c.text;
}

TEST(FractionOf, SplitsIntoWholeNumeratorAndDenominator) {
  const Fraction half = FractionOf(2.5L);
  EXPECT_EQ(half.whole, 2);
  EXPECT_EQ(half.numerator, 1);
  EXPECT_EQ(half.denominator, 2);
  EXPECT_TRUE(half.exact);
  const Fraction pi = FractionOf(3.14159265358979323846L);
  EXPECT_EQ(pi.whole, 3);
  EXPECT_EQ(pi.numerator, 142);
  EXPECT_EQ(pi.denominator, 1000);
  EXPECT_FALSE(pi.exact);
}

TEST(FractionOf, ValuesTooLargeForTheSearchRaiseError14) {
  EXPECT_EQ(ErrorCodeOf([] { FractionOf(1E10L); }), 14);
  EXPECT_EQ(ErrorCodeOf([] { FractionOf(std::numeric_limits<Real80>::quiet_NaN()); }), 14);
  EXPECT_EQ(ErrorCodeOf([] { FractionText(-1E300L); }), 14);
  // Every q * x of the search fits 32 bits, but the rounded thousandths do not.
  EXPECT_EQ(ErrorCodeOf([] { FractionOf(2148000.0001234L); }), 14);
  EXPECT_EQ(ErrorCodeOf([] { FractionOf(2147483.6L); }), 0);
}

}  // namespace
}  // namespace pentro
