// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "GraphTestSupport.h"
#include "graph/GraphDocument.h"

namespace pentro {
namespace {

using test::TestGraph;

TGraphRange Range(Real80 lo, Real80 hi) {
  TGraphRange r;
  r.XMin = lo;
  r.XMax = hi;
  r.YMin = lo;
  r.YMax = hi;
  r.Entered = true;
  return r;
}

const RealFunction kLine = [](Real80 x) { return x; };
const PollCallback kNoPoll;

// The graph commands as a panel runs them over a document.
struct Commands : TestGraph {
  Commands() : document(engine, canvas, graphPresent) {}

  // Graph on a hidden canvas: a new graph with one curve.
  void NewCurve(const TGraphRange& range, const PollCallback& poll = {}) {
    document.BeginNewGraph(range);
    document.BeginAddition();
    engine.PlotFunction(canvas, kLine, poll);
    document.Finish();
  }
  // Graph (Add) on a shown canvas.
  void AddCurve(const PollCallback& poll = {}) {
    document.BeginAddition();
    engine.PlotFunction(canvas, kLine, poll);
    document.Finish();
  }

  bool graphPresent = false;
  GraphDocument document;
};

PollCallback StopAt(int n) {
  auto polls = std::make_shared<int>(0);
  return [polls, n] {
    if (++*polls == n) throw SilentAbort();
  };
}

TEST(GraphDocument, UndoPutsBackThePictureAndTheColourOfTheLastAddition) {
  Commands c;
  c.NewCurve(Range(-1, 1));
  EXPECT_TRUE(c.graphPresent);
  // A new graph offers nothing to undo.
  EXPECT_FALSE(c.document.UndoAvailable());
  const std::vector<CanvasOp> oneCurve = c.canvas.Ops();
  c.AddCurve();
  EXPECT_TRUE(c.document.UndoAvailable());
  EXPECT_EQ(c.curveColour, 5);
  EXPECT_TRUE(c.document.Undo());
  // The picture of one curve, and the clip lifted.
  const std::vector<CanvasOp>& restored = c.canvas.Ops();
  ASSERT_EQ(restored.size(), oneCurve.size() + 1);
  EXPECT_TRUE(std::equal(oneCurve.begin(), oneCurve.end(), restored.begin()));
  EXPECT_EQ(restored.back().kind, CanvasOp::Kind::ClearClip);
  EXPECT_EQ(c.Ops(CanvasOp::Kind::Line, 5).size(), 0u);
  EXPECT_EQ(c.Ops(CanvasOp::Kind::Line, 4).size(), 98u);
  EXPECT_FALSE(c.document.UndoAvailable());
  EXPECT_FALSE(c.document.Undo());
  // The next curve takes the colour of the one undone.
  c.AddCurve();
  EXPECT_EQ(c.Ops(CanvasOp::Kind::Line, 5).size(), 98u);
}

TEST(GraphDocument, AnInterruptedNewGraphLeavesNoGraphAndNothingToUndo) {
  Commands c;
  c.NewCurve(Range(-1, 1));
  c.AddCurve();
  ASSERT_TRUE(c.document.UndoAvailable());
  // Graph on a hidden canvas again, interrupted: the old picture is gone, so neither Show nor
  // Undo may offer it.
  EXPECT_THROW(c.NewCurve(Range(-2, 2), StopAt(5)), SilentAbort);
  EXPECT_FALSE(c.graphPresent);
  EXPECT_FALSE(c.document.UndoAvailable());
  EXPECT_FALSE(c.Ops(CanvasOp::Kind::Line, 4).empty());
  // Adding to the unfinished picture keeps no copy of it either.
  c.AddCurve();
  EXPECT_TRUE(c.graphPresent);
  EXPECT_FALSE(c.document.UndoAvailable());
}

TEST(GraphDocument, AnInterruptedAdditionKeepsTheGraphAndItsUndo) {
  Commands c;
  c.NewCurve(Range(-1, 1));
  EXPECT_THROW(c.AddCurve(StopAt(5)), SilentAbort);
  EXPECT_TRUE(c.graphPresent);
  ASSERT_TRUE(c.document.UndoAvailable());
  ASSERT_TRUE(c.document.Undo());
  EXPECT_TRUE(c.Ops(CanvasOp::Kind::Line, 5).empty());
}

TEST(GraphDocument, ARefusedRangeOrHistogramChangesNothing) {
  Commands c;
  c.NewCurve(Range(-1, 1));
  c.AddCurve();
  const std::vector<CanvasOp> picture = c.canvas.Ops();
  const TGraphContext context = c.context;
  EXPECT_EQ(ErrorCodeOf([&] { c.document.BeginNewGraph(Range(1, 1.0000001L)); }), 45);
  const std::vector<std::uint16_t> empty = {0, 0};
  EXPECT_EQ(ErrorCodeOf([&] { c.document.DrawHistogram(0, 1, 0.5L, empty); }), 38);
  EXPECT_EQ(c.canvas.Ops(), picture);
  EXPECT_EQ(c.context, context);
  EXPECT_TRUE(c.graphPresent);
  EXPECT_TRUE(c.document.UndoAvailable());

  // A histogram is a new graph: finished, nothing to undo.
  const std::vector<std::uint16_t> counts = {1, 2};
  c.document.DrawHistogram(0, 1, 0.5L, counts);
  EXPECT_TRUE(c.graphPresent);
  EXPECT_FALSE(c.document.UndoAvailable());
}

TEST(GraphDocument, ClearLeavesTheBackgroundOnly) {
  Commands c;
  c.NewCurve(Range(-1, 1));
  c.AddCurve();
  c.document.Clear();
  EXPECT_FALSE(c.graphPresent);
  EXPECT_FALSE(c.document.UndoAvailable());
  ASSERT_EQ(c.canvas.Ops().size(), 1u);
  EXPECT_EQ(c.canvas.Ops().front().kind, CanvasOp::Kind::Fill);
}

}  // namespace
}  // namespace pentro
