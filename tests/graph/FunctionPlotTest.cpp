// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "GraphTestSupport.h"

namespace pentro {
namespace {

using test::TestGraph;
using Kind = CanvasOp::Kind;

// A function that records where it was evaluated.
struct Recorded {
  explicit Recorded(RealFunction body) : f(std::move(body)) {}
  RealFunction Function() {
    return [this](Real80 x) {
      args.push_back(x);
      return f(x);
    };
  }
  RealFunction f;
  std::vector<Real80> args;
};

const PollCallback kNoPoll;

TEST(PlotFunction, AStraightLineTakesTwoLinesPerStep) {
  TestGraph g;
  g.NewGraph(-1, 1, -1, 1);
  Recorded line([](Real80 x) { return x; });
  g.engine.PlotFunction(g.canvas, line.Function(), kNoPoll);
  // XMin, then for each of the 49 steps its end and its middle.
  ASSERT_EQ(line.args.size(), 1u + 49 * 2);
  EXPECT_EQ(line.args.front(), -1);
  EXPECT_NEAR(static_cast<double>(line.args[1]), -1 + 2.0 / 49, 1e-17);
  EXPECT_EQ(line.args[2], (line.args[0] + line.args[1]) / 2);
  // The last step ends exactly at XMax.
  EXPECT_EQ(line.args[line.args.size() - 2], 1);
  EXPECT_EQ(line.args.back(), (line.args[line.args.size() - 4] + 1) / 2);
  const std::vector<CanvasOp> lines = g.Ops(Kind::Line, kFirstCurveColour);
  ASSERT_EQ(lines.size(), 98u);
  EXPECT_EQ(lines.front().x0, 24);
  EXPECT_EQ(lines.front().y0, 206);
  EXPECT_EQ(lines.back().x1, 424);
  EXPECT_EQ(lines.back().y1, 6);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].x0, lines[i - 1].x1);
    EXPECT_EQ(lines[i].y0, lines[i - 1].y1);
  }
  // Tolerances in y units: 0.8 of a pixel, and a fifth of the y range.
  EXPECT_NEAR(static_cast<double>(g.context.FlatTolerance), 0.008, 1e-18);
  EXPECT_NEAR(static_cast<double>(g.context.JumpTolerance), 0.4, 1e-17);
  EXPECT_EQ(g.curveColour, 4);
}

TEST(PlotFunction, DrawingIsConfinedToThePlotRectangle) {
  TestGraph g;
  g.NewGraph(-1, 1, -1, 1);
  g.engine.PlotFunction(
      g.canvas, [](Real80 x) { return 2 * x; }, kNoPoll);
  const std::vector<CanvasOp>& ops = g.canvas.Ops();
  std::size_t firstLine = 0;
  while (ops[firstLine].kind != Kind::Line || ops[firstLine].colour != GraphColourRgb(4, false))
    ++firstLine;
  const CanvasOp& clip = ops[firstLine - 1];
  EXPECT_EQ(clip.kind, Kind::SetClip);
  EXPECT_EQ(PixelRect({clip.x0, clip.y0, clip.x1, clip.y1}), PixelRect({24, 6, 424, 206}));
  EXPECT_EQ(ops.back().kind, Kind::ClearClip);
  // The curve leaves the plot: its lines reach rows beyond the rectangle, inside the band.
  int lowest = 0;
  for (const CanvasOp& op : g.Ops(Kind::Line, 4))
    lowest = std::max({lowest, op.y0, op.y1});
  EXPECT_GT(lowest, 206);
  EXPECT_LE(lowest, 206 + 200);
}

TEST(PlotFunction, AJumpIsRefinedToTheGreatestDepthAndThenDrawn) {
  TestGraph g;
  g.NewGraph(-1, 1, -1, 1);
  Recorded step([](Real80 x) { return x < 0.0001L ? -0.5L : 0.5L; });
  g.engine.PlotFunction(g.canvas, step.Function(), kNoPoll);
  // The step around 0 jumps by more than a fifth of the y range: it is halved, its flat half
  // drawn, its jumping half halved again and drawn at the greatest depth, 2: four more samples.
  EXPECT_EQ(step.args.size(), 1u + 49 * 2 + 4);
  bool steep = false;
  for (const CanvasOp& op : g.Ops(Kind::Line, 4))
    steep = steep || (std::min(op.y0, op.y1) == 56 && std::max(op.y0, op.y1) == 156);
  EXPECT_TRUE(steep);
}

TEST(PlotFunction, RefinementSamplesHalveTheStepsAndStayWithinTheBound) {
  for (bool fine : {false, true}) {
    SCOPED_TRACE(fine);
    TestGraph g;
    g.context.Fine = fine;
    g.NewGraph(-1, 1, -1, 1);
    Recorded wave([](Real80 x) { return 0.9L * std::cos(20 * x); });
    g.engine.PlotFunction(g.canvas, wave.Function(), kNoPoll);
    const int segments = fine ? 99 : 49;
    const int depth = fine ? 8 : 2;
    EXPECT_GT(wave.args.size(), 1u + 2u * segments);
    // At most XMin, then per step its end and 2^(depth + 1) - 1 middles: 393 and 50,689.
    EXPECT_LE(wave.args.size(), static_cast<std::size_t>(segments * (2 << depth) + 1));
    // Every sample lies on a step divided by 2^(depth + 1).
    const Real80 unit = 2.0L / segments / (2 << depth);
    for (Real80 x : wave.args) {
      const Real80 k = (x + 1) / unit;
      EXPECT_NEAR(static_cast<double>(k), std::nearbyint(static_cast<double>(k)), 1e-6);
    }
  }
}

TEST(PlotFunction, FineDetailDrawsARapidOscillationWithMorePieces) {
  auto plot = [](bool fine, std::size_t& evaluations) {
    TestGraph g;
    g.context.Fine = fine;
    g.NewGraph(-1, 1, -1, 1);
    Recorded f([](Real80 x) { return std::sin(1 / x); });
    g.engine.PlotFunction(g.canvas, f.Function(), kNoPoll);
    evaluations = f.args.size();
    return g.Ops(Kind::Line, 4).size();
  };
  std::size_t coarseEvaluations = 0;
  std::size_t fineEvaluations = 0;
  const std::size_t coarse = plot(false, coarseEvaluations);
  const std::size_t fine = plot(true, fineEvaluations);
  EXPECT_LE(coarseEvaluations, 393u);
  EXPECT_LE(fineEvaluations, 50689u);
  EXPECT_GT(fine, 4 * coarse);
}

TEST(PlotFunction, NoLineCrossesThePoleOfOneOverX) {
  for (bool fine : {false, true}) {
    SCOPED_TRACE(fine);
    TestGraph g;
    g.context.Fine = fine;
    g.NewGraph(-1, 1, -10, 10);
    const int zeroRow = 106;
    const int poleColumn = 224;
    g.engine.PlotFunction(
        g.canvas, [](Real80 x) { return 1 / x; }, kNoPoll);
    const std::vector<CanvasOp> lines = g.Ops(Kind::Line, 4);
    ASSERT_FALSE(lines.empty());
    int leftLowest = 0;
    int rightHighest = 1000;
    for (const CanvasOp& op : lines) {
      // Each line lies on one branch: left of the pole below 0, right of it above.
      const bool left =
          op.x0 <= poleColumn && op.x1 <= poleColumn && op.y0 > zeroRow && op.y1 > zeroRow;
      const bool right =
          op.x0 >= poleColumn && op.x1 >= poleColumn && op.y0 < zeroRow && op.y1 < zeroRow;
      EXPECT_TRUE(left || right) << op.x0 << "," << op.y0 << " " << op.x1 << "," << op.y1;
      if (left) leftLowest = std::max({leftLowest, op.y0, op.y1});
      if (right) rightHighest = std::min({rightHighest, op.y0, op.y1});
    }
    // Both branches run off the plot (rows beyond 206 and above 6, i.e. past -10 and 10).
    EXPECT_GT(leftLowest, 206);
    EXPECT_LT(rightHighest, 6);
  }
}

TEST(PlotFunction, FailingSamplesAreLeftOut) {
  TestGraph g;
  g.NewGraph(-1, 1, -1, 1);
  g.engine.PlotFunction(
      g.canvas, [](Real80) -> Real80 { throw Error(ErrorCode::Arithmetic); }, kNoPoll);
  EXPECT_TRUE(g.Ops(Kind::Line, 4).empty());

  g.engine.PlotFunction(
      g.canvas,
      [](Real80 x) -> Real80 {
        if (x < 0) throw Arg_Exception();
        return std::sqrt(x);
      },
      kNoPoll);
  const std::vector<CanvasOp> lines = g.Ops(Kind::Line, 5);
  ASSERT_FALSE(lines.empty());
  for (const CanvasOp& op : lines)
    EXPECT_GE(std::min(op.x0, op.x1), 224);
  // A function that gives no number (a plain division by zero) fails as well.
  g.engine.PlotFunction(
      g.canvas, [](Real80 x) { return x == 0 ? std::numeric_limits<Real80>::infinity() : 0; },
      kNoPoll);
}

TEST(PlotFunction, LogarithmicAxes) {
  TestGraph g;
  g.NewGraph(-1, 1, 0.1L, 10, false, true);
  g.engine.PlotFunction(
      g.canvas, [](Real80 x) { return x; }, kNoPoll);
  const std::vector<CanvasOp> lines = g.Ops(Kind::Line, 4);
  ASSERT_FALSE(lines.empty());
  // Only x > 0 has a logarithm; at x = 1 it is 0, the middle row.
  const int zeroColumn = (g.context.Left + g.context.Right) / 2;
  for (const CanvasOp& op : lines)
    EXPECT_GE(std::min(op.x0, op.x1), zeroColumn);
  EXPECT_EQ(lines.back().x1, 424);
  EXPECT_EQ(lines.back().y1, 106);

  // On a logarithmic x axis the function is evaluated at the value, not its logarithm.
  TestGraph lx;
  lx.NewGraph(1, 100, 0, 100, true, false);
  Recorded f([](Real80 x) { return x; });
  lx.engine.PlotFunction(lx.canvas, f.Function(), kNoPoll);
  EXPECT_EQ(f.args.front(), 1);
  EXPECT_NEAR(static_cast<double>(f.args[f.args.size() - 2]), 100, 1e-13);
}

TEST(PlotFunction, AnInterruptionKeepsWhatWasDrawn) {
  TestGraph g;
  g.NewGraph(-1, 1, -1, 1);
  int polls = 0;
  const PollCallback stop = [&] {
    if (++polls == 20) throw SilentAbort();
  };
  EXPECT_THROW(g.engine.PlotFunction(
                   g.canvas, [](Real80 x) { return x; }, stop),
               SilentAbort);
  // 19 steps were drawn before the 20th poll.
  EXPECT_EQ(g.Ops(Kind::Line, 4).size(), 38u);
  EXPECT_EQ(g.canvas.Ops().back().kind, Kind::ClearClip);
}

TEST(PlotFunction, EachCurveTakesTheNextColour) {
  TestGraph g;
  g.NewGraph(-1, 1, -1, 1);
  const RealFunction f = [](Real80 x) { return x; };
  g.engine.PlotFunction(g.canvas, f, kNoPoll);
  g.engine.PlotFunction(g.canvas, f, kNoPoll);
  EXPECT_EQ(g.Ops(Kind::Line, 4).size(), 98u);
  EXPECT_EQ(g.Ops(Kind::Line, 5).size(), 98u);
  EXPECT_EQ(g.curveColour, 5);
}

}  // namespace
}  // namespace pentro
