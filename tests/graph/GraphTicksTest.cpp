// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "graph/GraphTicks.h"
#include "numlib/Elementary.h"

namespace pentro {
namespace {

// The tick values as the numbers they stand for (10^t on a logarithmic axis).
std::vector<Real80> Values(bool log, const std::vector<Real80>& ticks) {
  std::vector<Real80> values;
  for (Real80 t : ticks)
    values.push_back(log ? Pow10(t) : t);
  return values;
}

void ExpectNear(const std::vector<Real80>& actual, const std::vector<Real80>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_NEAR(static_cast<double>(actual[i]), static_cast<double>(expected[i]),
                1e-12 * std::fmax(1.0, std::fabs(static_cast<double>(expected[i]))))
        << "tick " << i;
}

TEST(MakeTicks, LinearStepsFollowTheSplitOfTheRange) {
  struct Case {
    Real80 lo;
    Real80 hi;
    Real80 density;
    std::vector<Real80> expected;
  };
  const Case cases[] = {
      // d = 2 = 2 * 10^0: step 0.5.
      {-1, 1, 1, {-1, -0.5L, 0, 0.5L, 1}},
      // d = 1: step 0.2.
      {0, 1, 1, {0, 0.2L, 0.4L, 0.6L, 0.8L, 1}},
      // The y density: d = 3, step 0.5.
      {-1, 1, 1.5L, {-1, -0.5L, 0, 0.5L, 1}},
      // d = 7: step 1; the first candidate is 1 * round(-3.2) = -3, outside the range.
      {-3.2L, 3.8L, 1, {-3, -2, -1, 0, 1, 2, 3}},
      // d = 500: step 100.
      {1000, 1500, 1, {1000, 1100, 1200, 1300, 1400, 1500}},
      // d = 0.9999999: step 0.1; 1 lies within a millionth of the range beyond the upper limit.
      {0, 0.9999999L, 1, {0, 0.1L, 0.2L, 0.3L, 0.4L, 0.5L, 0.6L, 0.7L, 0.8L, 0.9L, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<double>(c.lo));
    ExpectNear(MakeTicks(false, c.lo, c.hi, c.density), c.expected);
  }
}

TEST(MakeTicks, TicksNearZeroBecomeExactlyZero) {
  // -1 + 0.5 + 0.5 is 0; -0.4 + 0.2 + 0.2 is not, until snapped.
  const std::vector<Real80> a = MakeTicks(false, -1, 1, 1);
  ASSERT_EQ(a.size(), 5u);
  EXPECT_EQ(a[2], 0.0L);
  const std::vector<Real80> b = MakeTicks(false, -0.3L, 0.7L, 1);
  ExpectNear(b, {-0.2L, 0, 0.2L, 0.4L, 0.6L});
  EXPECT_EQ(b[1], 0.0L);
}

TEST(MakeTicks, LogarithmicAxesTickDecadesAndFactors) {
  struct Case {
    Real80 lo;  // log10 of the limits
    Real80 hi;
    std::vector<Real80> expected;
  };
  const Case cases[] = {
      // 3 decades: decades only.
      {0, Log10(1000), {1, 10, 100, 1000}},
      // 0.7 decade: 1.2 and 2.5 are left out, 6 .. 9 lie beyond 5.
      {0, Log10(5), {1, 1.5L, 2, 3, 4, 5}},
      // At most 0.6 decade: every factor.
      {0, Log10(3.5L), {1, 1.2L, 1.5L, 2, 2.5L, 3}},
      // Up to 1.1 decades: 2 .. 9.
      {0, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      // Up to 2.9 decades: 2 and 5.
      {0, Log10(500), {1, 2, 5, 10, 20, 50, 100, 200, 500}},
      // A range that starts inside a decade.
      {Log10(0.3L), Log10(30), {0.5L, 1, 2, 5, 10, 20}},
      // 30 decades: every fourth one (30 div 10 + 1 = 4).
      {-10, 20, {1E-10L, 1E-6L, 1E-2L, 1E2L, 1E6L, 1E10L, 1E14L, 1E18L}},
      // 45 decades: the step 6 (45 div 10 + 1 = 5 is odd and above 4).
      {0, 45, {1, 1E6L, 1E12L, 1E18L, 1E24L, 1E30L, 1E36L, 1E42L}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<double>(c.hi));
    ExpectNear(Values(true, MakeTicks(true, c.lo, c.hi, 1)), c.expected);
  }
}

TEST(MakeTicks, NeverMoreThanSixteenAndNothingForAnEmptyRange) {
  EXPECT_LE(MakeTicks(true, Log10(0.9L), Log10(3.9L), 1).size(), 16u);
  EXPECT_TRUE(MakeTicks(false, 2, 2, 1).empty());
  EXPECT_TRUE(MakeTicks(false, 3, 2, 1).empty());
  EXPECT_TRUE(MakeTicks(true, 3, 2, 1).empty());
}

TEST(TickLabel, CompactTextOfTheValue) {
  struct Case {
    bool log;
    Real80 v;
    const char* text;
  };
  const Case cases[] = {
      {false, 0.5L, ".5"},      {false, -0.5L, "-.5"},  {false, 0, "0"},
      {false, 1500, "1500"},    {false, 1E20L, "1E20"}, {true, 3, "1000"},
      {true, Log10(5), "5"},    {true, -2, ".01"},      {false, 0.6000000000000000001L, ".6"},
      {false, 1.0E-5L, "1E-5"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TickLabel(c.log, c.v), c.text);
}

}  // namespace
}  // namespace pentro
