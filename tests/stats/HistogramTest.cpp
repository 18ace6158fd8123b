// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "StatsTestSupport.h"
#include "stats/Histogram.h"

namespace pentro {
namespace {

using test::Append;
using test::MakeBuffer;

// With limits 0 and 2 and two bins the width is 1, so 0.5 lands in bin 0 and both 1.5 and 1.7 in
// bin 1. Each bin takes its lower edge and leaves out its upper one.
TEST(Histogram, CountsValuesInHalfOpenBins) {
  TDataBuffer buffer = MakeBuffer(BufferMode::XOnly);
  Append(buffer, {0.5L, 1.5L, 1.7L, 2.0L, -0.1L});
  const THistogram h = BuildHistogram(buffer, 0, 2, 2);
  EXPECT_EQ(h.Width, 1);
  // 2.0 lies at the upper limit and -0.1 below the lower one: neither is counted.
  EXPECT_EQ(h.Count, (std::vector<std::uint16_t>{1, 2}));
}

TEST(Histogram, AValueJustBelowTheUpperLimitGoesIntoTheLastBin) {
  TDataBuffer buffer = MakeBuffer(BufferMode::XOnly);
  // In the 64-bit significand this is one step (about 7E-18) below 100. A narrower type would
  // round it to 100, which is outside the range, so the assertion guards the premise of the test.
  const Real80 justBelow = 99.99999999999999999L;
  ASSERT_LT(justBelow, 100);
  Append(buffer, {justBelow, 0});
  const THistogram h = BuildHistogram(buffer, 0, 100, 3);
  // Dividing the value by the width 100/3 can round up to 3, one past the last index 2, yet the
  // point must still be counted in bin 2.
  EXPECT_EQ(h.Count, (std::vector<std::uint16_t>{1, 0, 1}));
}

TEST(Histogram, ChecksLimitsBinsAndPoints) {
  TDataBuffer buffer = MakeBuffer(BufferMode::XOnly);
  Append(buffer, {1, 2, 3});
  EXPECT_EQ(ErrorCodeOf([&] { BuildHistogram(buffer, 2, 2, 5); }), 39);
  EXPECT_EQ(ErrorCodeOf([&] { BuildHistogram(buffer, 3, 2, 5); }), 39);
  EXPECT_EQ(ErrorCodeOf([&] { BuildHistogram(buffer, 0, 2, 1); }), 39);
  EXPECT_EQ(ErrorCodeOf([&] { BuildHistogram(buffer, 0, 2, 51); }), 39);
  // The limits and bin count of the next call are acceptable, so 36 can come only from the
  // overwritten x of point 2.
  buffer.PutPoint(2, BadValue(), 0);
  EXPECT_EQ(ErrorCodeOf([&] { BuildHistogram(buffer, 0, 4, 5); }), 36);
}

TEST(Histogram, TheBinCountIsRoundedAfterTheCheck) {
  EXPECT_EQ(RoundBins(2.4L), 2);
  // Ties go to the even neighbour: 2.5 gives 2 and 49.5 gives 50.
  EXPECT_EQ(RoundBins(2.5L), 2);
  EXPECT_EQ(RoundBins(49.5L), 50);
  // 1.6 would round to 2 and 50.2 to 50, both allowed counts, but the unrounded number is what
  // gets compared with the limits.
  EXPECT_EQ(ErrorCodeOf([] { RoundBins(1.6L); }), 39);
  EXPECT_EQ(ErrorCodeOf([] { RoundBins(50.2L); }), 39);
}

TEST(Histogram, FindProposesTheRangeAndABinCountForThePoints) {
  struct Case {
    int points;
    int bins;
  };
  const Case cases[] = {{30, 5},   {99, 5},    {100, 10},  {150, 10},
                        {400, 20}, {2499, 20}, {2500, 50}, {6400, 50}};
  for (const Case& c : cases) {
    TDataBuffer buffer = MakeBuffer(BufferMode::XOnly);
    for (int i = 1; i <= c.points; ++i)
      buffer.InsertPoint(i, (i * 37) % 101 - 50, 0);
    const HistogramProposal p = FindHistogramLimits(buffer);
    EXPECT_EQ(p.bins, c.bins) << c.points;
    EXPECT_EQ(p.lower, c.points >= 101 ? -50 : p.lower) << c.points;
  }
  TDataBuffer buffer = MakeBuffer(BufferMode::XOnly);
  Append(buffer, {4, -2, 9});
  const HistogramProposal p = FindHistogramLimits(buffer);
  EXPECT_EQ(p.lower, -2);
  EXPECT_EQ(p.upper, 9);
  buffer.PutPoint(1, BadValue(), 0);
  EXPECT_EQ(ErrorCodeOf([&] { FindHistogramLimits(buffer); }), 36);
}

}  // namespace
}  // namespace pentro
