// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "numlib/Elementary.h"
#include "NumlibTestSupport.h"

namespace pentro {
namespace {

TEST(Helpers, DecimalSplitGivesAMantissaFromOneToTen) {
  // x is m times s, with s a power of ten and the sign carried by m: -0.05 is -5 times 0.01. Zero
  // has no such mantissa and gives 0 and 1.
  struct Case {
    Real80 x, m, s;
  };
  constexpr Case kCases[] = {
      {0, 0, 1}, {5, 5, 1}, {12345, 1.2345L, 1E4L}, {-0.05L, -5, 0.01L}, {10, 1, 10}, {1, 1, 1},
  };
  for (const Case& c : kCases) {
    // Neither starting value occurs as a result, so an output left unwritten is noticed.
    Real80 m = -99, s = -99;
    DecimalSplit(c.x, m, s);
    EXPECT_TRUE(WithinUlps(m, c.m, 8)) << c.x;
    EXPECT_TRUE(WithinUlps(s, c.s, 8)) << c.x;
  }
}

TEST(Helpers, DecimalSplitKeepsItsBoundsAtTheEndsOfTheRange) {
  // The last value is the delicate one for the upper bound: it is just below 10, and scaling must
  // not round its mantissa up to 10.
  for (Real80 x : {std::numeric_limits<Real80>::max(), -std::numeric_limits<Real80>::denorm_min(),
                   1E-4000L, 9.99999999999999999L}) {
    Real80 m = 0, s = 0;
    DecimalSplit(x, m, s);
    EXPECT_GE(std::fabs(m), 1.0L) << x;
    EXPECT_LT(std::fabs(m), 10.0L) << x;
    EXPECT_EQ(m < 0, x < 0) << x;
  }
  // An infinity has no decimal scale; the split returns instead of looping.
  Real80 m = 0, s = 0;
  DecimalSplit(std::numeric_limits<Real80>::infinity(), m, s);
  EXPECT_EQ(s, 1.0L);
}

TEST(Helpers, CopySignTakesTheSignOfTheSecondArgument) {
  EXPECT_EQ(CopySign(3, 1), 3.0L);
  EXPECT_EQ(CopySign(-3, 1), 3.0L);
  EXPECT_EQ(CopySign(3, 0), 3.0L);
  // A negative zero counts as not negative here, unlike in std::copysign, which would return -3.
  EXPECT_EQ(CopySign(3, -0.0L), 3.0L);
  EXPECT_EQ(CopySign(3, -2), -3.0L);
  EXPECT_EQ(CopySign(-3, -2), -3.0L);
}

TEST(Helpers, FloorSplitGivesAFractionFromZeroToOne) {
  // n is the floor, not the truncation, so f is never negative: -2.25 splits into -3 and 0.75.
  struct Case {
    Real80 x;
    std::int32_t n;
    Real80 f;
  };
  constexpr Case kCases[] = {
      {2.75L, 2, 0.75L},
      {-2.25L, -3, 0.75L},
      {-3, -3, 0},
      {0, 0, 0},
      {-2147483647.5L, -2147483648, 0.5L},
      {2147483647.5L, 2147483647, 0.5L},
      // f + 1 would round to 1: the value is within rounding of the next whole number.
      {-1E-30L, 0, 0},
  };
  for (const Case& c : kCases) {
    std::int32_t n = 99;
    Real80 f = 99;
    FloorSplit(c.x, n, f);
    EXPECT_EQ(n, c.n) << c.x;
    EXPECT_EQ(f, c.f) << c.x;
  }
}

TEST(Helpers, FloorSplitFailsOutsideThe32BitRange) {
  std::int32_t n = 0;
  Real80 f = 0;
  EXPECT_TRUE(Fails([&] { FloorSplit(3E9L, n, f); }));
  // 2^31 is the first whole number above the range; 2147483647.5 still fits, because its floor
  // does.
  EXPECT_TRUE(Fails([&] { FloorSplit(2147483648.0L, n, f); }));
  // The truncation fits, the floor -2147483649 does not.
  EXPECT_TRUE(Fails([&] { FloorSplit(-2147483648.5L, n, f); }));
  EXPECT_TRUE(Fails([&] { FloorSplit(std::numeric_limits<Real80>::quiet_NaN(), n, f); }));
}

TEST(Helpers, SwapExchangesTwoValues) {
  Real80 a = 1, b = 2;
  Swap(a, b);
  EXPECT_EQ(a, 2.0L);
  EXPECT_EQ(b, 1.0L);
}

TEST(Helpers, TruncationTo32BitsChecksTheRange) {
  // The range applies to the truncated value, so arguments up to, but not including, 2^31 are
  // accepted.
  EXPECT_EQ(TruncToInt32(2147483647.9L), 2147483647);
  // The lowest value is written as a difference because 2147483648 does not fit a 32-bit int.
  EXPECT_EQ(TruncToInt32(-2147483648.9L), -2147483647 - 1);
  EXPECT_EQ(TruncToInt32(-2.9L), -2);
  EXPECT_TRUE(Fails([] { return TruncToInt32(2147483648.0L); }));
  EXPECT_TRUE(Fails([] { return TruncToInt32(-2147483649.0L); }));
  EXPECT_TRUE(Fails([] { return TruncToInt32(std::numeric_limits<Real80>::infinity()); }));
  // Every ordered comparison with a NaN is false, so a range check has to be phrased so that this
  // case is rejected too.
  EXPECT_TRUE(Fails([] { return TruncToInt32(std::numeric_limits<Real80>::quiet_NaN()); }));
}

TEST(Helpers, RoundingTo32BitsGoesToEvenAndChecksTheRoundedValue) {
  EXPECT_EQ(RoundToInt32(2.5L), 2);
  EXPECT_EQ(RoundToInt32(3.5L), 4);
  EXPECT_EQ(RoundToInt32(-2.5L), -2);
  EXPECT_EQ(RoundToInt32(-2.6L), -3);
  EXPECT_EQ(RoundToInt32(2147483647.4L), 2147483647);
  // This tie goes to the even -2147483648 and fits.
  EXPECT_EQ(RoundToInt32(-2147483648.5L), -2147483647 - 1);
  // The tie between 2147483647 and 2147483648 goes to the even one, which is out of range,
  // although the argument itself lies below 2^31.
  EXPECT_TRUE(Fails([] { return RoundToInt32(2147483647.5L); }));
  EXPECT_TRUE(Fails([] { return RoundToInt32(-2147483648.6L); }));
  EXPECT_TRUE(Fails([] { return RoundToInt32(std::numeric_limits<Real80>::quiet_NaN()); }));
}

}  // namespace
}  // namespace pentro
