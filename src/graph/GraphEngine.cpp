// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/GraphEngine.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "graph/GraphColours.h"
#include "graph/GraphTicks.h"
#include "graph/PixelMath.h"
#include "graph/RangeHelpers.h"
#include "numlib/Elementary.h"

namespace pentro {

namespace {

// An axis whose limits differ by less than this fraction of the larger magnitude is refused.
constexpr Real80 kNarrowLinear = 9.99999E-7L;
constexpr Real80 kNarrowLog = 0.499999L;
// Tick spacing of the axes.
constexpr Real80 kXTickDensity = 1.0L;
constexpr Real80 kYTickDensity = 1.5L;
// The plot rectangle must span at least this many pixels each way.
constexpr int kMinPlotSpan = 2;
// The text whose size is the unit of the frame's layout.
constexpr const char* kUnitText = "0";
// No label has been drawn yet: the previous x label ends far to the left.
constexpr int kNoLabelEnd = -100;
// The histogram's y range reaches this much above the largest count, rounded up.
constexpr Real80 kHistogramHeadroom = 1.05L;

// Point markers by number of points.
constexpr std::size_t kLargeMarkerPoints = 64;
constexpr std::size_t kSmallMarkerPoints = 512;
constexpr std::size_t kPlusMarkerPoints = 2048;

struct AxisLimits {
  Real80 lo;
  Real80 hi;
  bool log;
};

void CheckAxisOrder(const AxisLimits& a) {
  if (!(a.lo < a.hi)) throw Error(ErrorCode::IllegalPlotLimits);
}

void CheckAxisSign(const AxisLimits& a) {
  if (a.log && !(a.lo > 0)) throw Error(ErrorCode::NonPositiveLogLimits);
}

void CheckAxisWidth(const AxisLimits& a) {
  const Real80 ratio = std::fabs(a.hi - a.lo) / std::fmax(std::fabs(a.lo), std::fabs(a.hi));
  if (!(ratio >= (a.log ? kNarrowLog : kNarrowLinear))) throw Error(ErrorCode::PlotLimitsTooNarrow);
}

// The y labels decide the left edge of the plot rectangle.
int WidestLabel(const GraphCanvas& canvas, bool log, const std::vector<Real80>& ticks) {
  int widest = 0;
  for (Real80 t : ticks)
    widest = std::max(widest, canvas.MeasureText(TickLabel(log, t)).Width);
  return widest;
}

// A length of the panel's graph in pixels, as long on a canvas of a larger scale.
int Scaled(const GraphCanvas& canvas, int pixels) {
  return static_cast<int>(std::lround(pixels * canvas.Scale()));
}

TextExtent UnitExtent(const GraphCanvas& canvas) {
  TextExtent unit = canvas.MeasureText(kUnitText);
  unit.Width = std::max(unit.Width, 0);
  unit.Height = std::max(unit.Height, 0);
  return unit;
}

}  // namespace

GraphEngine::GraphEngine(TGraphContext& context, std::uint8_t& curveColour)
    : context_(context), curveColour_(curveColour), white_(context.White) {}

void GraphEngine::InitGraph() {
  context_ = TGraphContext();
  white_ = context_.White;
}

void GraphEngine::ContextReplaced() {
  white_ = context_.White;
}

Rgb GraphEngine::Colour(int index) const {
  return GraphColourRgb(index, white_);
}

PixelRect GraphEngine::PlotRect() const {
  return {context_.Left, context_.Top, context_.Right, context_.Bottom};
}

void GraphEngine::SetGraphColour(int index, bool remember) {
  if (index == kNextCurveColour) index = NextCurveColour(curveColour_);
  colour_ = index;
  if (remember) curveColour_ = static_cast<std::uint8_t>(index);
}

void GraphEngine::ClearCanvas(GraphCanvas& canvas) {
  SetGraphColour(kBackgroundColour, false);
  canvas.ClearClip();
  canvas.Fill(Colour(kBackgroundColour));
}

void GraphEngine::SetGraphRange(const TGraphRange& range, const GraphCanvas& canvas) {
  const AxisLimits x{range.XMin, range.XMax, range.LogX};
  const AxisLimits y{range.YMin, range.YMax, range.LogY};
  CheckAxisOrder(x);
  CheckAxisOrder(y);
  CheckAxisSign(x);
  CheckAxisSign(y);
  CheckAxisWidth(x);
  CheckAxisWidth(y);

  TGraphRange set = range;
  if (set.LogX) {
    set.XMin = Log10(set.XMin);
    set.XMax = Log10(set.XMax);
  }
  if (set.LogY) {
    set.YMin = Log10(set.YMin);
    set.YMax = Log10(set.YMax);
  }

  const int width = canvas.Width();
  const int height = canvas.Height();
  const TextExtent unit = UnitExtent(canvas);
  const int widestY =
      WidestLabel(canvas, set.LogY, MakeTicks(set.LogY, set.YMin, set.YMax, kYTickDensity));
  int left = widestY + unit.Width;
  int top = unit.Height / 2;
  int right = width - unit.Width;
  const int bottom = height - unit.Height - Scaled(canvas, 2);
  if ((right - left) % 2 != 0) --right;
  if ((bottom - top) % 2 != 0) ++top;
  if (width > kMaxCanvasSide || height > kMaxCanvasSide || right - left < kMinPlotSpan ||
      bottom - top < kMinPlotSpan)
    throw Error(ErrorCode::PlotLimitsTooNarrow);

  context_.Range = set;
  context_.Width = width;
  context_.Height = height;
  context_.Left = left;
  context_.Top = top;
  context_.Right = right;
  context_.Bottom = bottom;
  context_.XScale = (set.XMax - set.XMin) / (right - left);
  context_.YScale = (set.YMax - set.YMin) / (bottom - top);
  context_.BandLow = set.YMin - (set.YMax - set.YMin);
  context_.BandHigh = set.YMax + (set.YMax - set.YMin);
}

void GraphEngine::DrawFrame(GraphCanvas& canvas) {
  const TGraphContext& c = context_;
  const TGraphRange& r = c.Range;
  white_ = c.White;
  ClearCanvas(canvas);
  SetGraphColour(kFrameColour, false);
  canvas.Frame(PlotRect(), Colour(kFrameColour));

  const TextExtent unit = UnitExtent(canvas);
  const int th = unit.Height;
  const int tw = unit.Width;
  // The ticks reach this far to either side of the frame, the grid lines stop this far inside
  // it, and the labels stand this far from it.
  const int tick = Scaled(canvas, 2);
  const int inset = Scaled(canvas, 3);
  const int gap = Scaled(canvas, 3);
  // The grid line through the value 0 (1 on a logarithmic axis) is the axis line.
  auto lineColour = [&](bool onAxis) {
    return Colour(c.Grid && c.Axes && onAxis ? kFrameColour : kGridColour);
  };

  int previousRow = c.Height;
  const int axisRow = ToPixel(r.YMin / c.YScale) + c.Bottom;
  for (Real80 t : MakeTicks(r.LogY, r.YMin, r.YMax, kYTickDensity)) {
    const int p = ToPixel((r.YMin - t) / c.YScale) + c.Bottom;
    if (p != c.Top && p != c.Bottom) {
      canvas.Line(c.Left - tick, p, c.Left + tick, p, Colour(kFrameColour));
      canvas.Line(c.Right - tick, p, c.Right + tick, p, Colour(kFrameColour));
      if (c.Grid || (c.Axes && p == axisRow))
        canvas.Line(c.Left + inset, p, c.Right - inset, p, lineColour(p == axisRow));
    }
    const std::string label = TickLabel(r.LogY, t);
    const int row = std::min(p, c.Bottom - th / 2 + gap);
    // Labels never overlap: one that would is left out.
    if (previousRow - row > th) {
      const int labelWidth = canvas.MeasureText(label).Width;
      canvas.Text(c.Left - labelWidth - tw / 2, row - th / 2, label, Colour(kFrameColour));
      previousRow = row;
    }
  }

  // The x labels are drawn in the remembered frame colour, so that the first curve of a fresh
  // frame takes the first curve colour.
  SetGraphColour(kFrameColour, true);
  int previousEnd = kNoLabelEnd;
  const int axisColumn = c.Left - ToPixel(r.XMin / c.XScale);
  for (Real80 t : MakeTicks(r.LogX, r.XMin, r.XMax, kXTickDensity)) {
    const int column = c.Left - ToPixel((r.XMin - t) / c.XScale);
    if (column != c.Left && column != c.Right) {
      canvas.Line(column, c.Top - tick, column, c.Top + tick, Colour(kFrameColour));
      canvas.Line(column, c.Bottom - tick, column, c.Bottom + tick, Colour(kFrameColour));
      if (c.Grid || (c.Axes && column == axisColumn))
        canvas.Line(column, c.Top + inset, column, c.Bottom - inset,
                    lineColour(column == axisColumn));
    }
    SetGraphColour(kFrameColour, true);
    const std::string label = TickLabel(r.LogX, t);
    const int labelWidth = canvas.MeasureText(label).Width;
    int labelLeft = column - labelWidth / 2;
    labelLeft = std::min(labelLeft, c.Width - labelWidth - 1);
    labelLeft = std::max(labelLeft, 1);
    if (labelLeft - previousEnd > tw) {
      canvas.Text(labelLeft, c.Bottom + gap, label, Colour(kFrameColour));
      previousEnd = labelLeft + labelWidth;
    }
  }
}

void GraphEngine::PlotPoints(GraphCanvas& canvas, std::span<const GraphPoint> points,
                             const PollCallback& progress) {
  const TGraphContext& c = context_;
  const TGraphRange& r = c.Range;
  SetGraphColour(kPointColour, true);
  const Rgb colour = Colour(kPointColour);
  const ClipGuard clip(canvas, PlotRect());
  const std::size_t n = points.size();
  // The half sides of the large and small squares and the arms of the plus signs.
  const int large = Scaled(canvas, 2);
  const int small = Scaled(canvas, 1);
  for (const GraphPoint& point : points) {
    if (IsNotFinite(point.x) || IsNotFinite(point.y)) continue;
    Real80 x = point.x;
    Real80 y = point.y;
    // The logarithm of a value that is not positive fails: such a point is left out.
    const bool placeable = (!r.LogX || x > 0) && (!r.LogY || y > 0);
    if (placeable) {
      if (r.LogX) x = Log10(x);
      if (r.LogY) y = Log10(y);
    }
    if (placeable && r.XMin <= x && x <= r.XMax && r.YMin <= y && y <= r.YMax) {
      const int px = ToPixel((x - r.XMin) / c.XScale) + c.Left;
      const int py = ToPixel((r.YMin - y) / c.YScale) + c.Bottom;
      if (n <= kLargeMarkerPoints) {
        canvas.Frame({px - large, py - large, px + large, py + large}, colour);
      } else if (n <= kSmallMarkerPoints) {
        canvas.Frame({px - small, py - small, px + small, py + small}, colour);
      } else if (n <= kPlusMarkerPoints && small == 1) {
        canvas.Pixel(px, py, colour);
        canvas.Pixel(px - 1, py, colour);
        canvas.Pixel(px + 1, py, colour);
        canvas.Pixel(px, py - 1, colour);
        canvas.Pixel(px, py + 1, colour);
      } else if (n <= kPlusMarkerPoints) {
        canvas.Line(px - small, py, px + small, py, colour);
        canvas.Line(px, py - small, px, py + small, colour);
      } else {
        canvas.Pixel(px, py, colour);
      }
    }
    if (progress) progress();
  }
}

void GraphEngine::DrawHistogram(GraphCanvas& canvas, Real80 lower, Real80 upper, Real80 binWidth,
                                std::span<const std::uint16_t> counts) {
  int largest = 0;
  for (std::uint16_t count : counts)
    largest = std::max<int>(largest, count);
  // Without a counted value the y range would be 0 .. 0.
  if (largest == 0) throw Error(ErrorCode::NoDataInHistogram);
  TGraphRange range;
  range.XMin = lower;
  range.XMax = upper;
  range.YMin = 0;
  range.YMax = NiceNumber(true, false, kHistogramHeadroom * largest);
  range.Entered = true;
  SetGraphRange(range, canvas);
  DrawFrame(canvas);

  const TGraphContext& c = context_;
  const ClipGuard clip(canvas, PlotRect());
  SetGraphColour(kNextCurveColour, true);
  const Rgb colour = Colour(colour_);
  int previousRight = c.Left;
  for (std::size_t i = 0; i < counts.size(); ++i) {
    const Real80 end = static_cast<Real80>(i + 1) * binWidth;
    const int right = ToPixel(end / c.XScale) + c.Left;
    const int top = c.Bottom - ToPixel(counts[i] / c.YScale);
    canvas.Frame({previousRight, top, right, c.Bottom}, colour);
    previousRight = right;
  }
}

std::optional<GraphPoint> GraphEngine::PixelToValue(int c, int r) const {
  const TGraphContext& g = context_;
  if (c < g.Left || c > g.Right || r < g.Top || r > g.Bottom) return std::nullopt;
  GraphPoint p;
  p.x = (c - g.Left) * g.XScale + g.Range.XMin;
  p.y = (g.Bottom - r) * g.YScale + g.Range.YMin;
  if (g.Range.LogX) p.x = Pow10(p.x);
  if (g.Range.LogY) p.y = Pow10(p.y);
  return p;
}

std::optional<GraphPoint> GraphEngine::ReadPointAtPixel(int c, int r) const {
  std::optional<GraphPoint> p = PixelToValue(c, r);
  if (!p) return p;
  // One pixel spans the scale on a linear axis and ln 10 * scale * v on a logarithmic one.
  auto roundToPixel = [](Real80 v, Real80 scale, bool log) {
    const Real80 size = log ? std::log(10.0L) * scale * v : scale;
    Real80 m = 0;
    Real80 power = 1;
    DecimalSplit(std::fabs(size), m, power);
    if (!(power > 0) || !std::isfinite(power)) return v;
    // Rounded in extended precision: a quotient beyond 32 bits (a narrow range far from 0)
    // rounds as well as a small one.
    return power * std::nearbyint(v / power);
  };
  p->x = roundToPixel(p->x, context_.XScale, context_.Range.LogX);
  p->y = roundToPixel(p->y, context_.YScale, context_.Range.LogY);
  return p;
}

}  // namespace pentro
