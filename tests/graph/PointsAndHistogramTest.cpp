// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "GraphTestSupport.h"

namespace pentro {
namespace {

using test::TestGraph;
using Kind = CanvasOp::Kind;

const PollCallback kNoPoll;

// n points on a grid inside 0 .. 1 x 0 .. 1, none on the limits.
std::vector<GraphPoint> GridPoints(int n) {
  std::vector<GraphPoint> points;
  for (int i = 0; i < n; ++i)
    points.push_back({(i % 50 + 0.5L) / 50, (i / 50 + 0.5L) / 100});
  return points;
}

TEST(PlotPoints, TheMarkerFollowsTheNumberOfPoints) {
  struct Case {
    int points;
    Kind kind;
    int span;      // outline: Right - Left
    int perPoint;  // calls per point
  };
  const Case cases[] = {
      {64, Kind::Frame, 4, 1},  {100, Kind::Frame, 2, 1},  {512, Kind::Frame, 2, 1},
      {513, Kind::Pixel, 0, 5}, {2048, Kind::Pixel, 0, 5}, {3000, Kind::Pixel, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    TestGraph g;
    g.NewGraph(0, 1, 0, 1);
    g.engine.PlotPoints(g.canvas, GridPoints(c.points), kNoPoll);
    const std::vector<CanvasOp> marks = g.Ops(c.kind, kPointColour);
    ASSERT_EQ(marks.size(), static_cast<std::size_t>(c.points * c.perPoint));
    for (const CanvasOp& op : marks) {
      EXPECT_EQ(op.x1 - op.x0, c.span);
      EXPECT_EQ(op.y1 - op.y0, c.span);
    }
  }
}

TEST(PlotPoints, MarkersAreCentredOnThePointsAndLimitsAreIncluded) {
  TestGraph g;
  g.NewGraph(0, 1, 0, 1);
  // On the corners of the range, in it, and outside it.
  const std::vector<GraphPoint> points = {{0, 0},        {1, 1},         {0.5L, 0.5L},
                                          {1.01L, 0.5L}, {0.5L, -0.01L}, {0.5L, 1}};
  g.engine.PlotPoints(g.canvas, points, kNoPoll);
  std::set<std::pair<int, int>> centres;
  for (const CanvasOp& op : g.Ops(Kind::Frame, kPointColour))
    centres.insert({(op.x0 + op.x1) / 2, (op.y0 + op.y1) / 2});
  // The y labels "0" .. "1" are two characters wide at most: the rectangle 18 .. 424 x 6 .. 206
  // holds 0 .. 1 in both directions.
  ASSERT_EQ(g.context.Left, 18);
  const std::set<std::pair<int, int>> expected = {{18, 206}, {424, 6}, {221, 106}, {221, 6}};
  EXPECT_EQ(centres, expected);
  EXPECT_EQ(g.curveColour, kPointColour);
}

TEST(PlotPoints, APointOnYMaxIsDrawnAmongThreeThousand) {
  TestGraph g;
  g.NewGraph(0, 1, 0, 1);
  std::vector<GraphPoint> points = GridPoints(2999);
  points.push_back({0.5L, 1});
  g.engine.PlotPoints(g.canvas, points, kNoPoll);
  bool onTop = false;
  for (const CanvasOp& op : g.Ops(Kind::Pixel, kPointColour))
    onTop = onTop || (op.x0 == (g.context.Left + g.context.Right) / 2 && op.y0 == g.context.Top);
  EXPECT_TRUE(onTop);
}

TEST(PlotPoints, BadPointsAndPointsWithoutALogarithmAreLeftOut) {
  TestGraph g;
  g.NewGraph(0.1L, 10, 0.1L, 10, true, true);
  // The buffer's bad points hold BadValue.
  const std::vector<GraphPoint> points = {{1, 1},   {-1, 1},         {1, -2},        {0, 1},
                                          {10, 10}, {BadValue(), 1}, {1, BadValue()}};
  int polls = 0;
  g.engine.PlotPoints(g.canvas, points, [&] { ++polls; });
  const std::vector<CanvasOp> marks = g.Ops(Kind::Frame, kPointColour);
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_EQ((marks[0].x0 + marks[0].x1) / 2, (g.context.Left + g.context.Right) / 2);
  EXPECT_EQ((marks[1].x0 + marks[1].x1) / 2, g.context.Right);
  // Once for every good point, drawn or not.
  EXPECT_EQ(polls, 5);
}

TEST(PlotPoints, AnInterruptionKeepsThePointsDrawn) {
  TestGraph g;
  g.NewGraph(0, 1, 0, 1);
  int polls = 0;
  const PollCallback stop = [&] {
    if (++polls == 10) throw SilentAbort();
  };
  EXPECT_THROW(g.engine.PlotPoints(g.canvas, GridPoints(100), stop), SilentAbort);
  EXPECT_EQ(g.Ops(Kind::Frame, kPointColour).size(), 10u);
  EXPECT_EQ(g.canvas.Ops().back().kind, Kind::ClearClip);
}

TEST(PlotPoints, ACurveAfterThePointsTakesColourSix) {
  TestGraph g;
  g.NewGraph(0, 1, 0, 1);
  g.engine.PlotPoints(g.canvas, GridPoints(10), kNoPoll);
  g.engine.PlotFunction(
      g.canvas, [](Real80 x) { return x; }, kNoPoll);
  EXPECT_EQ(g.Ops(Kind::Line, 6).size(), 98u);
}

// Draws the histogram of counts in equal bins from lower to upper.
void Draw(TestGraph& g, Real80 lower, Real80 upper, const std::vector<std::uint16_t>& counts) {
  g.engine.DrawHistogram(g.canvas, lower, upper, (upper - lower) / counts.size(), counts);
}

TEST(DrawHistogram, BarsOverARoundCountRange) {
  TestGraph g;
  // Counts 1 and 2 of the values 0.5, 1.5, 1.7 over 0 .. 2: y from 0 to NiceNumber(1.05 * 2),
  // 2.5.
  Draw(g, 0, 2, {1, 2});
  EXPECT_EQ(g.context.Range.XMin, 0);
  EXPECT_EQ(g.context.Range.XMax, 2);
  EXPECT_EQ(g.context.Range.YMin, 0);
  EXPECT_EQ(g.context.Range.YMax, 2.5L);
  EXPECT_FALSE(g.context.Range.LogX);
  // y labels "0" .. "2.5" (18 pixels): the rectangle is 24 .. 424 x 6 .. 206.
  ASSERT_EQ(g.context.Left, 24);
  std::vector<PixelRect> bars;
  for (const CanvasOp& op : g.Ops(Kind::Frame, kFirstCurveColour))
    bars.push_back({op.x0, op.y0, op.x1, op.y1});
  // The bars share their edges: 24 .. 224 up to 1 / 2.5 of 200 rows, 224 .. 424 up to 2 / 2.5.
  const std::vector<PixelRect> expected = {{24, 126, 224, 206}, {224, 46, 424, 206}};
  EXPECT_EQ(bars, expected);
  EXPECT_EQ(g.curveColour, kFirstCurveColour);
}

TEST(DrawHistogram, AnEmptyBinIsAFlatBarAndNoCountsAtAllIsAnError) {
  TestGraph g;
  Draw(g, 0, 4, {3, 0, 3, 3});
  const std::vector<CanvasOp> bars = g.Ops(Kind::Frame, kFirstCurveColour);
  ASSERT_EQ(bars.size(), 4u);
  EXPECT_EQ(bars[1].y0, g.context.Bottom);

  // Without a counted value the y range would be 0 .. 0: refused before anything changes.
  const TGraphContext before = g.context;
  const std::size_t ops = g.canvas.Ops().size();
  EXPECT_EQ(ErrorCodeOf([&] { Draw(g, 0, 4, {0, 0, 0, 0}); }), 38);
  EXPECT_EQ(ErrorCodeOf([&] { Draw(g, 0, 4, {}); }), 38);
  EXPECT_EQ(g.context, before);
  EXPECT_EQ(g.canvas.Ops().size(), ops);
  // Limits too close together are refused by the range.
  EXPECT_EQ(ErrorCodeOf([&] { Draw(g, 1, 1.0000001L, {1, 1}); }), 45);
  EXPECT_EQ(g.context, before);
}

}  // namespace
}  // namespace pentro
