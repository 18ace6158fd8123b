// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GraphTestSupport.h"
#include "numlib/Elementary.h"
#include "base/Bytes.h"

namespace pentro {
namespace {

using test::TestGraph;
using Kind = CanvasOp::Kind;

struct Label {
  std::string text;
  int left;
  int top;
  bool operator==(const Label&) const = default;
};

std::vector<Label> Labels(const TestGraph& g) {
  std::vector<Label> labels;
  for (const CanvasOp& op : g.Ops(Kind::Text))
    labels.push_back({op.text, op.x0, op.y0});
  return labels;
}

bool HasLine(const TestGraph& g, int x0, int y0, int x1, int y1, int colour) {
  for (const CanvasOp& op : g.Ops(Kind::Line, colour))
    if (op.x0 == x0 && op.y0 == y0 && op.x1 == x1 && op.y1 == y1) return true;
  return false;
}

TEST(GraphFrame, PlotRectangleAndScalesFollowTheLabels) {
  TestGraph g;
  g.NewGraph(-1, 1, -1, 1);
  // The widest y label is "-.5" (18 pixels): Left = 18 + 6, Top = 12 / 2, Right = 430 - 6,
  // Bottom = 220 - 12 - 2.
  EXPECT_EQ(g.context.Left, 24);
  EXPECT_EQ(g.context.Top, 6);
  EXPECT_EQ(g.context.Right, 424);
  EXPECT_EQ(g.context.Bottom, 206);
  EXPECT_EQ(g.context.Width, 430);
  EXPECT_EQ(g.context.Height, 220);
  EXPECT_NEAR(static_cast<double>(g.context.XScale), 0.005, 1e-18);
  EXPECT_NEAR(static_cast<double>(g.context.YScale), 0.01, 1e-18);
  EXPECT_EQ(g.context.BandLow, -3);
  EXPECT_EQ(g.context.BandHigh, 3);

  // Odd spans lose a pixel: Right 395 - 24 = 371 becomes 370, Bottom 287 - 6 = 281 moves Top.
  TestGraph odd(401, 301);
  odd.NewGraph(-1, 1, -1, 1);
  EXPECT_EQ(odd.context.Right, 394);
  EXPECT_EQ(odd.context.Top, 7);
  EXPECT_EQ(odd.context.Bottom, 287);

  // Wider y labels push the rectangle right: "-1500" is 30 pixels.
  TestGraph wide;
  wide.NewGraph(0, 1, -1500, 1500);
  EXPECT_EQ(wide.context.Left, 36);
}

TEST(GraphFrame, TicksLabelsAndGridOfALinearGraph) {
  TestGraph g;
  g.NewGraph(-1, 1, -1, 1);
  const std::vector<CanvasOp>& ops = g.canvas.Ops();
  ASSERT_FALSE(ops.empty());
  EXPECT_EQ(ops.front().kind, Kind::Fill);
  EXPECT_EQ(ops.front().colour, (Rgb{0, 0, 0}));
  const std::vector<CanvasOp> frames = g.Ops(Kind::Frame);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].colour, (Rgb{0xC0, 0xC0, 0xC0}));
  EXPECT_EQ(PixelRect({frames[0].x0, frames[0].y0, frames[0].x1, frames[0].y1}),
            PixelRect({24, 6, 424, 206}));

  // x ticks -1, -.5, 0, .5, 1 at columns 24 + 100 k; the end ones lie on the frame.
  for (int c : {124, 224, 324}) {
    SCOPED_TRACE(c);
    EXPECT_TRUE(HasLine(g, c, 4, c, 8, 2));
    EXPECT_TRUE(HasLine(g, c, 204, c, 208, 2));
    EXPECT_TRUE(HasLine(g, c, 9, c, 203, 3));
  }
  // y ticks at rows 206 - 50 k.
  for (int r : {56, 106, 156}) {
    SCOPED_TRACE(r);
    EXPECT_TRUE(HasLine(g, 22, r, 26, r, 2));
    EXPECT_TRUE(HasLine(g, 422, r, 426, r, 2));
    EXPECT_TRUE(HasLine(g, 27, r, 421, r, 3));
  }
  EXPECT_FALSE(HasLine(g, 24, 4, 24, 8, 2));
  EXPECT_FALSE(HasLine(g, 22, 206, 26, 206, 2));
  EXPECT_EQ(g.Ops(Kind::Line).size(), 3u * 3 + 3u * 3);

  // y labels right-aligned half a character left of the frame, the lowest one raised to stay
  // above the x labels; x labels centred under their ticks at row Bottom + 3.
  const std::vector<Label> expected = {
      {"-1", 9, 197},  {"-.5", 3, 150},   {"0", 15, 100},  {".5", 9, 50},    {"1", 15, 0},
      {"-1", 18, 209}, {"-.5", 115, 209}, {"0", 221, 209}, {".5", 318, 209}, {"1", 421, 209},
  };
  EXPECT_EQ(Labels(g), expected);
  // The x labels leave the frame colour remembered: the first curve takes colour 4.
  EXPECT_EQ(g.curveColour, 2);
}

TEST(GraphFrame, AxisLinesFollowTheOptions) {
  struct Case {
    bool grid;
    bool axes;
    int gridLines;       // grid lines in colour 3
    int axisLinesFrame;  // lines through 0 in colour 2 (besides the marks)
  };
  const Case cases[] = {
      {true, false, 6, 0},
      {true, true, 4, 2},
      // The axis alone is drawn in the grid colour.
      {false, true, 2, 0},
      {false, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.grid << c.axes);
    TestGraph g;
    g.context.Grid = c.grid;
    g.context.Axes = c.axes;
    g.NewGraph(-1, 1, -1, 1);
    EXPECT_EQ(g.Ops(Kind::Line, 3).size(), static_cast<std::size_t>(c.gridLines));
    const int axisLines = HasLine(g, 224, 9, 224, 203, 2) + HasLine(g, 27, 106, 421, 106, 2);
    EXPECT_EQ(axisLines, c.axisLinesFrame);
    if (c.axes && !c.grid) {
      EXPECT_TRUE(HasLine(g, 224, 9, 224, 203, 3));
      EXPECT_TRUE(HasLine(g, 27, 106, 421, 106, 3));
    }
  }
}

TEST(GraphFrame, WhiteBackgroundChangesTheColoursFromTheNextFrame) {
  TestGraph g;
  g.NewGraph(-1, 1, -1, 1);
  g.context.White = true;
  // Until the next frame the colours stay those of the black background.
  g.engine.SetGraphColour(kFirstCurveColour, false);
  g.engine.ClearCanvas(g.canvas);
  EXPECT_EQ(g.canvas.Ops().front().colour, (Rgb{0, 0, 0}));
  g.engine.DrawFrame(g.canvas);
  EXPECT_EQ(g.canvas.Ops().front().colour, (Rgb{0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(g.Ops(Kind::Frame).front().colour, (Rgb{0, 0, 0}));
  EXPECT_EQ(g.Ops(Kind::Line, 3).front().colour, (Rgb{0xC0, 0xC0, 0xC0}));
}

TEST(GraphFrame, LabelsThatWouldOverlapAreLeftOut) {
  // y 0 .. 1: ticks every 0.2, 10 rows apart on a plot 50 rows high; a label needs more than
  // th = 12 rows from the last one drawn.
  TestGraph g(430, 70);
  g.NewGraph(0, 1, 0, 1);
  ASSERT_EQ(g.context.Bottom - g.context.Top, 50);
  std::vector<std::string> yLabels;
  for (const Label& l : Labels(g))
    if (l.top < g.context.Bottom) yLabels.push_back(l.text);
  EXPECT_EQ(yLabels, (std::vector<std::string>{"0", ".4", ".8"}));

  // x 0 .. 1000 on a narrow canvas: labels "0", "200", ... 18 pixels wide, 30 pixels apart;
  // each must start more than tw = 6 beyond the end of the last one drawn, and none may reach
  // the canvas's right edge, so "1000" moves left onto "800" and is left out.
  TestGraph x(180, 220);
  x.NewGraph(0, 1000, -1, 1);
  ASSERT_EQ(x.context.Right - x.context.Left, 150);
  std::vector<std::string> xLabels;
  for (const Label& l : Labels(x))
    if (l.top > x.context.Bottom) xLabels.push_back(l.text);
  EXPECT_EQ(xLabels, (std::vector<std::string>{"0", "200", "400", "600", "800"}));
  TestGraph tight(130, 220);
  tight.NewGraph(0, 1000, -1, 1);
  ASSERT_EQ(tight.context.Right - tight.context.Left, 100);
  xLabels.clear();
  for (const Label& l : Labels(tight))
    if (l.top > tight.context.Bottom) xLabels.push_back(l.text);
  // 20 pixels apart: every other label fits after "200" has been drawn 8 pixels after "0".
  EXPECT_EQ(xLabels, (std::vector<std::string>{"0", "200", "600", "1000"}));
}

TEST(GraphFrame, LogarithmicAxesLabelTheValues) {
  TestGraph g;
  g.NewGraph(1, 1000, 1, 5, true, true);
  EXPECT_EQ(g.context.Range.XMin, 0);
  EXPECT_NEAR(static_cast<double>(g.context.Range.XMax), 3, 1e-18);
  std::vector<std::string> x;
  std::vector<std::string> y;
  for (const Label& l : Labels(g))
    (l.top > g.context.Bottom ? x : y).push_back(l.text);
  EXPECT_EQ(x, (std::vector<std::string>{"1", "10", "100", "1000"}));
  EXPECT_EQ(y, (std::vector<std::string>{"1", "1.5", "2", "3", "4", "5"}));
}

TEST(SetGraphRange, ARefusedRangeChangesNothing) {
  struct Case {
    Real80 xMin, xMax, yMin, yMax;
    bool logX, logY;
    int code;
  };
  const Case cases[] = {
      {1, 1.0000005L, 0, 1, false, false, 45},
      {0, 1, 1, 1.0000005L, false, false, 45},
      {1, 1.9L, 0, 1, true, false, 45},
      {1, 2, 0, 1, true, false, 0},
      {0, 1, 1, 1.9L, false, true, 45},
      {1, 1, 0, 1, false, false, 31},
      {0, 1, 2, -2, false, false, 31},
      {0, 1, 0, 1, true, false, 41},
      {1, 10, -1, 1, false, true, 41},
      // A y range 0 .. 0 (a histogram without counts) is refused, not divided by.
      {0, 1, 0, 0, false, false, 31},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<double>(c.xMax) << " " << c.code);
    TestGraph g;
    g.NewGraph(-5, 5, -5, 5);
    const TGraphContext before = g.context;
    TGraphRange r;
    r.XMin = c.xMin;
    r.XMax = c.xMax;
    r.YMin = c.yMin;
    r.YMax = c.yMax;
    r.LogX = c.logX;
    r.LogY = c.logY;
    EXPECT_EQ(ErrorCodeOf([&] { g.engine.SetGraphRange(r, g.canvas); }), c.code);
    if (c.code != 0) {
      EXPECT_EQ(g.context, before);
    }
  }
}

// What the engine makes of a graph the status file must take back: a context is checked when it
// is read, and one that fails the checks refuses the whole file.
TEST(SetGraphRange, TheContextOfEveryGraphReadsBackFromTheStatusFile) {
  const TGraphRange ranges[] = {
      {-1, 1, -1, 1, false, false, true},
      {1, 1000, 0.01L, 100, true, true, true},
      {1.0E12L, 1.0E12L + 1.0E7L, -1.0E-300L, 1.0E-300L, false, false, true},
  };
  for (const TGraphRange& range : ranges) {
    for (int width : {120, 430, 32767}) {
      TestGraph g(width, 300);
      g.engine.SetGraphRange(range, g.canvas);
      g.engine.PlotFunction(g.canvas, [](Real80 x) { return x; }, {});
      ByteWriter out;
      WriteGraphContext(out, g.context);
      ByteReader in(out.Bytes());
      TGraphContext read;
      ReadGraphContext(in, read);
      EXPECT_EQ(read, g.context);
    }
  }
}

TEST(SetGraphRange, ACanvasTooSmallForAPlotIsRefused) {
  TestGraph g(20, 20);
  TGraphRange r;
  r.XMin = 0;
  r.XMax = 1;
  r.YMin = 0;
  r.YMax = 1;
  const TGraphContext before = g.context;
  EXPECT_EQ(ErrorCodeOf([&] { g.engine.SetGraphRange(r, g.canvas); }), 45);
  EXPECT_EQ(g.context, before);
}

TEST(PixelToValue, MapsThePlotRectangleBackToValues) {
  TestGraph g;
  g.NewGraph(-1, 1, -1, 1);
  const auto corner = g.engine.PixelToValue(24, 206);
  ASSERT_TRUE(corner);
  EXPECT_EQ(corner->x, -1);
  EXPECT_EQ(corner->y, -1);
  const auto p = g.engine.PixelToValue(324, 56);
  ASSERT_TRUE(p);
  EXPECT_NEAR(static_cast<double>(p->x), 0.5, 1e-17);
  EXPECT_NEAR(static_cast<double>(p->y), 0.5, 1e-17);
  EXPECT_TRUE(g.engine.PixelToValue(424, 6));
  EXPECT_FALSE(g.engine.PixelToValue(23, 100));
  EXPECT_FALSE(g.engine.PixelToValue(425, 100));
  EXPECT_FALSE(g.engine.PixelToValue(100, 5));
  EXPECT_FALSE(g.engine.PixelToValue(100, 207));

  TestGraph log;
  log.NewGraph(1, 1000, 1, 100, true, true);
  const auto l = log.engine.PixelToValue(log.context.Right, log.context.Top);
  ASSERT_TRUE(l);
  EXPECT_NEAR(static_cast<double>(l->x), 1000, 1e-12);
  EXPECT_NEAR(static_cast<double>(l->y), 100, 1e-13);
}

TEST(ReadPointAtPixel, RoundsToTheSizeOfAPixel) {
  TestGraph g;
  g.context.Left = 10;
  g.context.Right = 110;
  g.context.Top = 0;
  g.context.Bottom = 100;
  g.context.XScale = 0.013L;
  g.context.YScale = 0.001L;
  // Column 60 lies 50 pixels of 0.013 from XMin: x = 1.23456, offered as 1.23.
  g.context.Range.XMin = 1.23456L - 50 * 0.013L;
  g.context.Range.XMax = g.context.Range.XMin + 100 * 0.013L;
  // A logarithmic y axis at log10(1234.56): a pixel there is ln 10 * 0.001 * 1234.56 = 2.8 units.
  g.context.Range.LogY = true;
  g.context.Range.YMin = Log10(1234.56L) - 0.001L * 40;
  g.context.Range.YMax = g.context.Range.YMin + 0.1L;
  const auto p = g.engine.ReadPointAtPixel(60, 60);
  ASSERT_TRUE(p);
  EXPECT_NEAR(static_cast<double>(p->x), 1.23, 1e-15);
  EXPECT_NEAR(static_cast<double>(p->y), 1235, 1e-12);
  EXPECT_FALSE(g.engine.ReadPointAtPixel(9, 60));

  // Pixels far smaller than the value: the quotient 1E10 lies beyond 32 bits and still rounds.
  g.context.Range.LogY = false;
  g.context.Range.XMin = 10000;
  g.context.XScale = 1.0E-6L;
  const auto q = g.engine.ReadPointAtPixel(13, 60);
  ASSERT_TRUE(q);
  EXPECT_NEAR(static_cast<double>(q->x), 10000.000003, 1e-9);
}

TEST(SetGraphColour, CurvesCycleThroughTheSixCurveColours) {
  TestGraph g;
  g.NewGraph(-1, 1, -1, 1);
  std::vector<int> seen;
  for (int i = 0; i < 7; ++i) {
    g.engine.SetGraphColour(kNextCurveColour, true);
    seen.push_back(g.engine.CurrentColour());
  }
  EXPECT_EQ(seen, (std::vector<int>{4, 5, 6, 7, 8, 9, 4}));
  // Without remember the remembered colour stays.
  g.engine.SetGraphColour(kGridColour, false);
  EXPECT_EQ(g.curveColour, 4);
  g.curveColour = 3;
  g.engine.SetGraphColour(kNextCurveColour, false);
  EXPECT_EQ(g.engine.CurrentColour(), 4);
  EXPECT_EQ(g.curveColour, 3);
}

TEST(GraphColours, BothColumnsOfThePalette) {
  struct Case {
    int index;
    Rgb white;
    Rgb black;
  };
  const Case cases[] = {
      {1, {0xFF, 0xFF, 0xFF}, {0, 0, 0}},          {2, {0, 0, 0}, {0xC0, 0xC0, 0xC0}},
      {3, {0xC0, 0xC0, 0xC0}, {0x80, 0x80, 0x80}}, {4, {0, 0, 0xFF}, {0, 0xFF, 0xFF}},
      {5, {0xFF, 0, 0xFF}, {0xFF, 0, 0xFF}},       {6, {0, 0xFF, 0}, {0, 0xFF, 0}},
      {7, {0x80, 0, 0x80}, {0xFF, 0xFF, 0}},       {8, {0xFF, 0, 0}, {0xFF, 0, 0}},
      {9, {0, 0xFF, 0xFF}, {0, 0, 0xFF}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GraphColourRgb(c.index, true), c.white) << c.index;
    EXPECT_EQ(GraphColourRgb(c.index, false), c.black) << c.index;
  }
}

// A recording canvas of a picture whose texts and marks are twice the panel's (its fixed text
// metrics stand for the larger font).
class DoubledCanvas : public RecordingCanvas {
 public:
  using RecordingCanvas::RecordingCanvas;
  double Scale() const override { return 2; }
};

TEST(GraphFrame, TheMarksAndGapsOfALargerPictureGrowWithItsScale) {
  TGraphContext context;
  std::uint8_t colour = 2;
  DoubledCanvas canvas(430, 220, test::kCharWidth, test::kTextHeight);
  GraphEngine engine(context, colour);
  TGraphRange range;
  range.XMin = -1;
  range.XMax = 1;
  range.YMin = -1;
  range.YMax = 1;
  range.Entered = true;
  engine.SetGraphRange(range, canvas);
  engine.DrawFrame(canvas);
  // Bottom = 220 - 12 - 2 * 2; the rest as on the panel's scale.
  EXPECT_EQ(PixelRect({context.Left, context.Top, context.Right, context.Bottom}),
            PixelRect({24, 6, 424, 204}));
  auto has = [&](int x0, int y0, int x1, int y1) {
    for (const CanvasOp& op : canvas.Ops())
      if (op.kind == Kind::Line && op.x0 == x0 && op.y0 == y0 && op.x1 == x1 && op.y1 == y1)
        return true;
    return false;
  };
  // Ticks reach 4 pixels to either side of the frame, the grid stops 6 pixels inside it.
  EXPECT_TRUE(has(224, 2, 224, 10));
  EXPECT_TRUE(has(224, 200, 224, 208));
  EXPECT_TRUE(has(224, 12, 224, 198));
  EXPECT_TRUE(has(20, 105, 28, 105));
  EXPECT_TRUE(has(30, 105, 418, 105));
  // The x labels stand 6 pixels below the frame.
  for (const CanvasOp& op : canvas.Ops()) {
    if (op.kind == Kind::Text && op.text == "0" && op.x0 > 100) {
      EXPECT_EQ(op.y0, 210);
    }
  }
  // A point's large square has sides of 9 pixels.
  const std::vector<GraphPoint> point = {{0, 0}};
  engine.PlotPoints(canvas, point, {});
  bool square = false;
  for (const CanvasOp& op : canvas.Ops())
    square = square || (op.kind == Kind::Frame &&
                        PixelRect({op.x0, op.y0, op.x1, op.y1}) == PixelRect({220, 101, 228, 109}));
  EXPECT_TRUE(square);
}

}  // namespace
}  // namespace pentro
