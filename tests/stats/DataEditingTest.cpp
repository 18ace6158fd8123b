// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/DataEditing.h"

#include <gtest/gtest.h>

#include "StatsTestSupport.h"
#include "../support/ErrorCodeOf.h"

namespace pentro {
namespace {

using test::Append;
using test::MakeBuffer;
using test::Series;

// Covers the editing operations built on TDataBuffer: storing one value, inserting a point,
// switching the mode and undoing a deletion. The free functions work directly on the buffer passed
// in and refuse with an Error, after which the tests check that the points are unchanged or still
// recoverable. PointUndo is the one that keeps state, since it holds a deleted point from Delete
// until an Undo succeeds.
TEST(DataEditing, AValueBeyondTheLastPointAppendsAPointWhoseOtherValueIsBad) {
  TDataBuffer xy = MakeBuffer(BufferMode::XY);
  Append(xy, {1, 2, 3, 4}, {10, 20, 30, 40});
  // With four points, index 5 is the one place where a store appends.
  StorePointValue(xy, 5, DataSeries::X, 6);
  ASSERT_EQ(xy.Count(), 5);
  EXPECT_EQ(xy.X(5), 6);
  EXPECT_TRUE(IsNotFinite(xy.Y(5)));
  // Inside the points only the one series changes.
  StorePointValue(xy, 2, DataSeries::Y, -7);
  EXPECT_EQ(xy.X(2), 2);
  EXPECT_EQ(xy.Y(2), -7);
  // Appending works through either series; here the X stays bad until a value is stored for it.
  StorePointValue(xy, 6, DataSeries::Y, 8);
  EXPECT_TRUE(IsNotFinite(xy.X(6)));
  EXPECT_EQ(xy.Y(6), 8);

  TDataBuffer x = MakeBuffer(BufferMode::XOnly);
  Append(x, {1});
  // Storing a bad value is allowed. It makes the point bad and is not an error.
  StorePointValue(x, 1, DataSeries::X, BadValue());
  EXPECT_FALSE(x.IsGoodPoint(1));
  EXPECT_FALSE(x.SumsValid());
}

TEST(DataEditing, StoringOutsideThePointsOrTheModeIsRefused) {
  struct Case {
    BufferMode mode;
    int points;
    int index;
    DataSeries series;
    ErrorCode expected;
  };
  // With three points index 4 would append, so 0 and 5 are the nearest illegal ones. In the last
  // case 3201 is the append place of a full buffer, which counts as lack of room and not as a
  // wrong index.
  const Case cases[] = {
      {BufferMode::XOnly, 3, 0, DataSeries::X, ErrorCode::IllegalIndex},
      {BufferMode::XOnly, 3, 5, DataSeries::X, ErrorCode::IllegalIndex},
      {BufferMode::XOnly, 3, 2, DataSeries::Y, ErrorCode::WrongStatisticalMode},
      {BufferMode::XY, 3200, 3201, DataSeries::X, ErrorCode::DataBufferFull},
  };
  for (const Case& c : cases) {
    TDataBuffer buffer = MakeBuffer(c.mode);
    buffer.SetPointCount(c.points);
    EXPECT_EQ(ErrorCodeOf([&] { StorePointValue(buffer, c.index, c.series, 1); }),
              static_cast<int>(c.expected))
        << c.index;
    // A refused store must not have appended a point first.
    EXPECT_EQ(buffer.Count(), c.points);
  }
}

TEST(DataEditing, InsertingIntoAFullBufferIsDataBufferFull) {
  TDataBuffer buffer = MakeBuffer(BufferMode::XY);
  // Leaves room for exactly one point, which the next line takes.
  buffer.SetPointCount(3199);
  InsertDataPoint(buffer, 1, 5, 6);
  EXPECT_EQ(buffer.X(1), 5);
  EXPECT_EQ(ErrorCodeOf([&] { InsertDataPoint(buffer, 1, 1, 1); }),
            static_cast<int>(ErrorCode::DataBufferFull));
  TDataBuffer empty = MakeBuffer(BufferMode::XY);
  // In an empty buffer only index 1 can be inserted at.
  EXPECT_EQ(ErrorCodeOf([&] { InsertDataPoint(empty, 2, 1, 1); }),
            static_cast<int>(ErrorCode::IllegalIndex));
}

TEST(DataEditing, TheSwitchToPairsTellsHowManyPointsItDrops) {
  struct Case {
    int points;
    BufferMode to;
    int lost;
  };
  // Pair mode holds 3200 points, so 5000 lose 5000 - 3200 = 1800 and 6400 lose half.
  const Case cases[] = {
      {5000, BufferMode::XY, 1800},
      {3200, BufferMode::XY, 0},
      {6400, BufferMode::XY, 3200},
      {5000, BufferMode::XOnly, 0},  // already X-only
  };
  for (const Case& c : cases) {
    TDataBuffer buffer = MakeBuffer(BufferMode::XOnly);
    buffer.SetPointCount(c.points);
    EXPECT_EQ(PointsLostBySwitch(buffer, c.to), c.lost) << c.points;
    // The last argument tells whether to empty the buffer. With false the points that fit stay, so
    // the count must agree with the loss foretold above.
    SwitchBufferMode(buffer, c.to, false);
    EXPECT_EQ(buffer.Count(), c.points - c.lost);
  }
  TDataBuffer xy = MakeBuffer(BufferMode::XY);
  xy.SetPointCount(3200);
  // The loss counts points, not values: the Y series goes, but each point keeps its X.
  EXPECT_EQ(PointsLostBySwitch(xy, BufferMode::XOnly), 0);
  SwitchBufferMode(xy, BufferMode::XOnly, true);
  EXPECT_EQ(xy.Count(), 0);
  EXPECT_EQ(xy.Capacity(), 6400);
}

TEST(DataEditing, UndoPutsTheDeletedPointBackAtAnotherPlace) {
  TDataBuffer buffer = MakeBuffer(BufferMode::XY);
  Append(buffer, {1, 2, 3}, {10, 20, 30});
  PointUndo undo;
  // A deletion that fails must not be remembered, or Undo would insert a point that was never
  // removed.
  EXPECT_FALSE(undo.Delete(buffer, 4));
  EXPECT_FALSE(undo.Available());
  ASSERT_TRUE(undo.Delete(buffer, 1));
  EXPECT_TRUE(undo.Available());
  EXPECT_EQ(Series(buffer), (std::vector<Real80>{2, 3}));
  // The place is the caller's choice. The point was first and comes back third, one past the two
  // that remain, with its Y value 10.
  undo.Undo(buffer, 3);
  EXPECT_FALSE(undo.Available());
  EXPECT_EQ(Series(buffer), (std::vector<Real80>{2, 3, 1}));
  EXPECT_EQ(Series(buffer, true), (std::vector<Real80>{20, 30, 10}));
  // A second Undo has nothing to put back.
  undo.Undo(buffer, 1);
  EXPECT_EQ(buffer.Count(), 3);

  // In a full buffer the point stays remembered.
  TDataBuffer full = MakeBuffer(BufferMode::XY);
  full.SetPointCount(3200);
  ASSERT_TRUE(undo.Delete(full, 1));
  // Refills the place that the deletion freed, so Undo has no room and must fail before it forgets
  // the point.
  full.SetPointCount(3200);
  EXPECT_EQ(ErrorCodeOf([&] { undo.Undo(full, 1); }), static_cast<int>(ErrorCode::DataBufferFull));
  EXPECT_TRUE(undo.Available());
}

}  // namespace
}  // namespace pentro
