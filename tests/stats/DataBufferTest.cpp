// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "../support/SameBits.h"
#include "StatsTestSupport.h"
#include "base/Exceptions.h"
#include "stats/DataBuffer.h"

namespace pentro {
namespace {

using test::Append;
using test::MakeBuffer;

// Exercises TDataBuffer in memory: capacities, edits, sorting, sums, fills and fetches by index.
// The modes share one pool of value slots, which X-only mode uses whole and pair mode splits
// between X and Y, so a change of mode changes the capacity. Points count from 1. Values that are
// not finite are stored as a single bad pattern, and such points stop the sums, sort last and are
// the ones a BadX fill computes. Refusals appear as catalogue numbers through ErrorCodeOf or as
// exception types.
TEST(DataBuffer, CapacitiesFollowTheModeAndTheStorage) {
  TDataBuffer buffer;
  EXPECT_EQ(buffer.AllocateBuffer(BufferMode::XY, 3200), 3200);
  EXPECT_TRUE(buffer.IsXY());
  buffer.SetBufferMode(BufferMode::XOnly);
  // The 3200 pairs took 6400 slots, and X-only mode gets them all.
  EXPECT_EQ(buffer.Capacity(), 6400);
  // Once the storage exists a new allocation only empties the buffer and sets the mode.
  Append(buffer, {1, 2});
  EXPECT_EQ(buffer.AllocateBuffer(BufferMode::XY, 10), 3200);
  EXPECT_EQ(buffer.Count(), 0);

  TDataBuffer capped;
  // 4000 pairs would take 8000 slots.
  EXPECT_EQ(capped.AllocateBuffer(BufferMode::XY, 4000), 3200);  // at most 6400 slots
  TDataBuffer odd;
  EXPECT_EQ(odd.AllocateBuffer(BufferMode::XOnly, 5), 5);
  odd.SetBufferMode(BufferMode::XY);
  // Five slots make two pairs and leave one over. The return to X-only mode below gives 5 again,
  // so the capacity comes from the slots and not from the halved figure.
  EXPECT_EQ(odd.Capacity(), 2);
  odd.SetBufferMode(BufferMode::XOnly);
  EXPECT_EQ(odd.Capacity(), 5);
  TDataBuffer tiny;
  EXPECT_EQ(tiny.AllocateBuffer(BufferMode::XY, 1), 0);  // 2 slots: no storage
  // A buffer without room answers false instead of throwing.
  EXPECT_FALSE(tiny.InsertPoint(1, 1, 1));
}

TEST(DataBuffer, SwitchingToPairsKeepsTheXValuesThatFit) {
  TDataBuffer buffer = MakeBuffer(BufferMode::XOnly);
  for (int i = 1; i <= 5000; ++i)
    buffer.InsertPoint(i, i, 0);
  buffer.SetBufferMode(BufferMode::XY);
  EXPECT_EQ(buffer.Capacity(), 3200);
  // The last 1800 of the 5000 points are cut off.
  EXPECT_EQ(buffer.Count(), 3200);
  for (int i = 1; i <= 3200; ++i) {
    ASSERT_EQ(buffer.X(i), i);
    // Points that come from X-only mode have no Y yet, so each gets a bad one rather than whatever
    // the slots held.
    ASSERT_TRUE(test::IsBadValue(buffer.Y(i)));
  }
  buffer.SetBufferMode(BufferMode::XOnly);
  EXPECT_EQ(buffer.Capacity(), 6400);
  // Going back restores the capacity but not the points that were cut.
  EXPECT_EQ(buffer.Count(), 3200);
  EXPECT_EQ(buffer.X(3200), 3200);
}

TEST(DataBuffer, SwapThenXOnlyKeepsTheSwappedValuesAndTheWholeCapacity) {
  TDataBuffer buffer = MakeBuffer(BufferMode::XY);
  Append(buffer, {1, 2, 3}, {10, 20, 30});
  buffer.SwapSeries();
  EXPECT_EQ(test::Series(buffer), (std::vector<Real80>{10, 20, 30}));
  EXPECT_EQ(test::Series(buffer, true), (std::vector<Real80>{1, 2, 3}));
  buffer.SetBufferMode(BufferMode::XOnly);
  EXPECT_EQ(buffer.Capacity(), 6400);
  // Filling to the last slot shows that X-only mode reaches the whole storage after a swap too. If
  // X merely began at the other half of the slots, only 3200 values would fit behind it.
  for (int i = 4; i <= 6400; ++i)
    ASSERT_TRUE(buffer.InsertPoint(i, i, 0));
  EXPECT_EQ(test::Series(buffer)[0], 10);
  EXPECT_EQ(buffer.X(6400), 6400);
}

TEST(DataBuffer, SwapExchangesTheSumsAndKeepsThemValid) {
  TDataBuffer buffer = MakeBuffer(BufferMode::XY);
  Append(buffer, {1, 2}, {5, 7});
  buffer.ComputeSums();
  buffer.SwapSeries();
  EXPECT_TRUE(buffer.SumsValid());
  // X is now 5, 7 and Y is 1, 2. The sum of products, 1 * 5 + 2 * 7 = 19, is the same either way
  // round.
  EXPECT_EQ(buffer.XStats().Sum, 12);
  EXPECT_EQ(buffer.YStats().Max, 2);
  EXPECT_EQ(buffer.SumXY(), 19);
}

TEST(DataBuffer, BadPointsStopTheSumsUntilPurged) {
  TDataBuffer buffer = MakeBuffer(BufferMode::XOnly);
  Append(buffer, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  buffer.PutPoint(4, BadValue(), 0);
  // The sums are refused as a whole; the bad point is not silently left out.
  EXPECT_EQ(ErrorCodeOf([&] { buffer.ComputeSums(); }), 36);
  EXPECT_FALSE(buffer.SumsValid());
  buffer.PurgeBadPoints();
  EXPECT_EQ(test::Series(buffer), (std::vector<Real80>{1, 2, 3, 5, 6, 7, 8, 9, 10}));
  buffer.ComputeSums();
  EXPECT_TRUE(buffer.SumsValid());
  // Without the 4 the sum is 55 - 4 = 51 and the sum of squares 385 - 16 = 369.
  EXPECT_EQ(buffer.XStats().Sum, 51);
  EXPECT_EQ(buffer.XStats().SumSq, 369);
  EXPECT_EQ(buffer.XStats().Min, 1);
  EXPECT_EQ(buffer.XStats().Max, 10);
}

TEST(DataBuffer, APointIsBadWhenEitherValueIs) {
  TDataBuffer buffer = MakeBuffer(BufferMode::XY);
  // Makes the points (1, bad), (2, 3) and (bad, 4), so only the second is good.
  Append(buffer, {1, 2, NAN}, {INFINITY, 3, 4});
  EXPECT_FALSE(buffer.IsGoodPoint(1));
  EXPECT_TRUE(buffer.IsGoodPoint(2));
  EXPECT_FALSE(buffer.IsGoodPoint(3));
  // An index past the last point is simply not good; it does not throw.
  EXPECT_FALSE(buffer.IsGoodPoint(4));
  // Every value that is not finite is stored as exactly the bad-value pattern.
  EXPECT_TRUE(test::IsBadValue(buffer.Y(1)));
  EXPECT_TRUE(test::IsBadValue(buffer.X(3)));
  buffer.PurgeBadPoints();
  // The purge removes whole points, so Y stays in step with X and the surviving 3 moves to index
  // 1.
  EXPECT_EQ(buffer.Count(), 1);
  EXPECT_EQ(buffer.Y(1), 3);
}

TEST(DataBuffer, InsertDeleteAndSizeWorkInPlace) {
  TDataBuffer buffer = MakeBuffer(BufferMode::XY);
  Append(buffer, {1, 3}, {10, 30});
  // The point at index 2 and those after it move up by one in both series.
  ASSERT_TRUE(buffer.InsertPoint(2, 2, 20));
  EXPECT_EQ(test::Series(buffer), (std::vector<Real80>{1, 2, 3}));
  EXPECT_EQ(test::Series(buffer, true), (std::vector<Real80>{10, 20, 30}));
  buffer.DeletePoint(1);
  // Deleting a point that does not exist is ignored, while inserting or writing one is an error,
  // as the lines below show.
  buffer.DeletePoint(7);  // no such point
  EXPECT_EQ(test::Series(buffer, true), (std::vector<Real80>{20, 30}));
  // With two points an insert may go up to index 3, one past the end, but PutPoint needs an
  // existing point and stops at 2.
  EXPECT_EQ(ErrorCodeOf([&] { buffer.InsertPoint(4, 0, 0); }), 64);
  EXPECT_EQ(ErrorCodeOf([&] { buffer.PutPoint(3, 0, 0); }), 64);

  // The count grows from 2 to 4, and the new points are bad in both series.
  buffer.SetPointCount(4);
  EXPECT_TRUE(test::IsBadValue(buffer.X(4)));
  EXPECT_TRUE(test::IsBadValue(buffer.Y(3)));
  // A negative count and one above the capacity have codes of their own; 0 and 3200 are the
  // accepted limits.
  EXPECT_EQ(ErrorCodeOf([&] { buffer.ResizeFromInput(-1); }), 32);
  EXPECT_EQ(ErrorCodeOf([&] { buffer.ResizeFromInput(3201); }), 55);
  buffer.ResizeFromInput(3200);
  EXPECT_EQ(buffer.Count(), 3200);
  // A full buffer makes InsertPoint return false, whereas a wrong index makes it throw.
  EXPECT_FALSE(buffer.InsertPoint(1, 0, 0));  // full
  buffer.ResizeFromInput(0);
  EXPECT_EQ(buffer.Count(), 0);
}

TEST(DataBuffer, SortPutsBadKeysLastAndCarriesThePartners) {
  TDataBuffer buffer = MakeBuffer(BufferMode::XY);
  Append(buffer, {3, BadValue(), 1}, {100, 200, 300});
  // The argument picks the key: false sorts by X, true by Y. Points move as pairs, so 300 follows
  // the 1 to the front.
  buffer.SortPoints(false);
  EXPECT_EQ(buffer.X(1), 1);
  EXPECT_EQ(buffer.Y(1), 300);
  EXPECT_EQ(buffer.X(2), 3);
  EXPECT_EQ(buffer.Y(2), 100);
  EXPECT_TRUE(test::IsBadValue(buffer.X(3)));
  EXPECT_EQ(buffer.Y(3), 200);
  // Sorting by Y brings the point with the bad X back to the middle, since only the key decides
  // the place.
  buffer.SortPoints(true);
  EXPECT_EQ(test::Series(buffer, true), (std::vector<Real80>{100, 200, 300}));
  EXPECT_EQ(buffer.X(1), 3);
}

TEST(DataBuffer, SortOrdersManyValuesAscending) {
  TDataBuffer buffer = MakeBuffer(BufferMode::XY);
  // The fixed seed repeats the same points from run to run.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> value(-1000, 1000);
  std::vector<std::pair<Real80, Real80>> points;
  for (int i = 0; i < 3000; ++i) {
    const Real80 x = value(random);
    // With y = -x each pair can be checked alone after the sort, without a record of where it came
    // from.
    points.emplace_back(x, -x);
    buffer.InsertPoint(i + 1, x, -x);
  }
  buffer.PutPoint(17, BadValue(), 5);
  buffer.PutPoint(2999, BadValue(), 6);
  buffer.SortPoints(false);
  // Two bad points leave 2998 good ones in front. The comparison allows equality because 3000
  // draws from 2001 possible values must repeat some.
  for (int i = 1; i < 2998; ++i) {
    ASSERT_LE(buffer.X(i), buffer.X(i + 1)) << i;
    ASSERT_EQ(buffer.Y(i), -buffer.X(i)) << i;
  }
  EXPECT_TRUE(test::IsBadValue(buffer.X(2999)));
  EXPECT_TRUE(test::IsBadValue(buffer.X(3000)));
}

TEST(DataBuffer, FillComputesTheBadPointsFromTheirIndex) {
  TDataBuffer buffer = MakeBuffer(BufferMode::XOnly);
  // The new points start out bad, so the BadX fill computes all five, each from its index: 1, 4,
  // 9, 16, 25.
  buffer.SetPointCount(5);
  EXPECT_TRUE(buffer.FillFromFunction([](Real80 t) { return t * t; }, FillKind::BadX, nullptr));
  EXPECT_EQ(test::Series(buffer), (std::vector<Real80>{1, 4, 9, 16, 25}));

  buffer.PutPoint(3, BadValue(), 0);
  int evaluations = 0;
  buffer.FillFromFunction(
      [&](Real80 t) {
        ++evaluations;
        return -t;
      },
      FillKind::BadX, nullptr);
  // The good points are not even evaluated. The single call got index 3, hence the -3.
  EXPECT_EQ(evaluations, 1);
  EXPECT_EQ(test::Series(buffer), (std::vector<Real80>{1, 4, -3, 16, 25}));
}

TEST(DataBuffer, FillMarksThePointsWhereTheFunctionFails) {
  TDataBuffer buffer = MakeBuffer(BufferMode::XY);
  Append(buffer, {0, 0, 0, 0}, {7, 7, 7, 7});
  // Fails only at index 2. The other indices give 1 / (1 - 2) = -1, 1 / (3 - 2) = 1 and 1 / (4 -
  // 2) = .5.
  const auto reciprocal = [](Real80 t) -> Real80 {
    if (t == 2) throw Error(ErrorCode::Arithmetic);
    return 1 / (t - 2);
  };
  // An Error from the function does not leave the fill: the point becomes bad, the later ones are
  // still computed, and the result is false.
  EXPECT_FALSE(buffer.FillFromFunction(reciprocal, FillKind::AllX, nullptr));
  EXPECT_EQ(buffer.X(1), -1);
  EXPECT_TRUE(test::IsBadValue(buffer.X(2)));
  EXPECT_EQ(buffer.X(3), 1);
  EXPECT_EQ(buffer.X(4), 0.5L);
  // A fill of one series leaves the other alone.
  EXPECT_EQ(test::Series(buffer, true), (std::vector<Real80>{7, 7, 7, 7}));
  EXPECT_TRUE(buffer.FillFromFunction([](Real80 t) { return 2 * t; }, FillKind::AllY, nullptr));
  EXPECT_EQ(test::Series(buffer, true), (std::vector<Real80>{2, 4, 6, 8}));
}

TEST(DataBuffer, ACancelledFillKeepsThePointsItComputed) {
  TDataBuffer buffer = MakeBuffer(BufferMode::XOnly);
  Append(buffer, {1, 2, 3, 4});
  // Valid sums beforehand make the check below meaningful: even a fill that is broken off must
  // void them.
  buffer.ComputeSums();
  int polls = 0;
  // An exception from the poll ends the fill and reaches the caller, unlike an Error from the
  // function, which only marks its point.
  const PollCallback cancel = [&] {
    if (++polls == 3) throw SilentAbort();
  };
  EXPECT_THROW(buffer.FillFromFunction([](Real80 t) { return 10 * t; }, FillKind::AllX, cancel),
               SilentAbort);
  // The poll after the third point ended the fill: three points new, the fourth as it was.
  EXPECT_EQ(test::Series(buffer), (std::vector<Real80>{10, 20, 30, 4}));
  EXPECT_FALSE(buffer.SumsValid());
  EXPECT_EQ(polls, 3);

  // Filling the bad points, the poll follows every point, computed or not.
  buffer.PutPoint(2, BadValue(), 0);
  buffer.PutPoint(4, BadValue(), 0);
  polls = 0;
  // The first poll follows point 1, which is good and skipped, the second follows point 2. Were
  // only computed points polled, the second poll would come after point 4 and X(4) would be -4.
  const PollCallback cancelSecond = [&] {
    if (++polls == 2) throw SilentAbort();
  };
  EXPECT_THROW(buffer.FillFromFunction([](Real80 t) { return -t; }, FillKind::BadX, cancelSecond),
               SilentAbort);
  EXPECT_EQ(buffer.X(2), -2);
  EXPECT_TRUE(test::IsBadValue(buffer.X(4)));
}

TEST(DataBuffer, TheYSeriesExistsOnlyInPairMode) {
  TDataBuffer buffer = MakeBuffer(BufferMode::XOnly);
  Append(buffer, {5, 6, 7});
  EXPECT_EQ(ErrorCodeOf([&] {
              buffer.FillFromFunction([](Real80 t) { return t; }, FillKind::AllY, nullptr);
            }),
            35);
  EXPECT_EQ(ErrorCodeOf([&] { buffer.FetchY(1); }), 35);
  // The refused calls do not switch the buffer to pairs.
  EXPECT_FALSE(buffer.IsXY());
}

TEST(DataBuffer, FetchesRoundTheIndexTiesToEven) {
  TDataBuffer buffer = MakeBuffer(BufferMode::XY);
  Append(buffer, {10, 20, 30}, {-10, -20, -30});
  EXPECT_EQ(buffer.FetchX(1.4L), 10);
  // 2.5 lies between 2 and 3 and goes to the even 2.
  EXPECT_EQ(buffer.FetchX(2.5L), 20);
  EXPECT_EQ(buffer.FetchY(3), -30);
  EXPECT_THROW(buffer.FetchX(0), Arg_Exception);
  // The range is checked after rounding: 0.5 goes to 0, before the first point, and 3.5 below goes
  // to 4, past the last.
  EXPECT_THROW(buffer.FetchX(0.5L), Arg_Exception);
  EXPECT_THROW(buffer.FetchX(4), Arg_Exception);
  EXPECT_THROW(buffer.FetchY(3.5L), Arg_Exception);
}

TEST(DataBuffer, SumsOverflowingTheRangeAreAnArithmeticFault) {
  TDataBuffer buffer = MakeBuffer(BufferMode::XOnly);
  // The value itself fits a Real80, but its square, 1E6000, does not.
  Append(buffer, {1E3000L, 2});
  EXPECT_THROW(buffer.ComputeSums(), ArithmeticFault);
  // A failed computation must not leave partial sums marked as valid.
  EXPECT_FALSE(buffer.SumsValid());
}

}  // namespace
}  // namespace pentro
