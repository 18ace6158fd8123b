// SPDX-License-Identifier: GPL-3.0-or-later
// The curve of a function: samples at equal steps over the x range, each step refined by halving
// where the curve bends or jumps more than the tolerances allow.
#include <cmath>

#include "base/Exceptions.h"
#include "graph/GraphColours.h"
#include "graph/GraphEngine.h"
#include "graph/PixelMath.h"
#include "numlib/Elementary.h"

namespace pentro {

namespace {

// How finely a curve is drawn.
struct DetailLevel {
  Real80 tolerance;  // the greatest bend of a drawn piece, in pixels
  int maxDepth;      // the greatest number of halvings of a step
  int segments;      // steps over the x range
};
constexpr DetailLevel kCoarseDetail{0.8L, 2, 49};
constexpr DetailLevel kFineDetail{0.2L, 8, 99};
// A piece whose ends differ by this fraction of the y range or more is halved.
constexpr Real80 kJumpFraction = 0.2L;
// A step that ends closer than this fraction of a step to the end of the range ends there, so
// that the rounding of the steps never leaves a sliver of a step at the end.
constexpr Real80 kStepSnap = 1.0E-6L;

// Where a sample lies with respect to the band around the y range.
enum class SampleBand : int {
  Below = 0,   // below BandLow
  Inside = 1,  // inside the band, or the function failed
  Above = 2,   // above BandHigh
};

// One evaluated point of a curve.
struct TGraphSample {
  Real80 x = 0;  // log10 units on a logarithmic x axis
  Real80 y = 0;  // log10 units on a logarithmic y axis
  int PixelX = 0;
  int PixelY = 0;
  bool Valid = false;  // computed and inside the band
  SampleBand Band = SampleBand::Inside;
};

class FunctionPlotter {
 public:
  FunctionPlotter(const TGraphContext& context, GraphCanvas& canvas, Rgb colour,
                  const RealFunction& f, const PollCallback& progress, int maxDepth)
      : c_(context),
        canvas_(canvas),
        colour_(colour),
        f_(f),
        progress_(progress),
        maxDepth_(maxDepth) {}

  TGraphSample SamplePoint(Real80 x) const {
    TGraphSample s;
    s.x = x;
    Real80 y = 0;
    try {
      y = f_(c_.Range.LogX ? Pow10(x) : x);
    } catch (const BaseException&) {
      return s;
    } catch (const ArithmeticFault&) {
      return s;
    }
    if (c_.Range.LogY) {
      if (!(y > 0)) return s;
      y = Log10(y);
    }
    // A function that gives no number has failed, as the evaluator would have reported it.
    if (!std::isfinite(y)) return s;
    s.y = y;
    if (y < c_.BandLow) {
      s.Band = SampleBand::Below;
    } else if (y > c_.BandHigh) {
      s.Band = SampleBand::Above;
    } else {
      s.PixelY = ToPixel((c_.Range.YMin - y) / c_.YScale) + c_.Bottom;
      s.PixelX = ToPixel((x - c_.Range.XMin) / c_.XScale) + c_.Left;
      s.Valid = true;
    }
    return s;
  }

  // Draws the piece from a to b, halving it where needed; depth counts the halvings so far.
  void PlotSegment(const TGraphSample& a, const TGraphSample& b, int depth) {
    if (progress_) progress_();
    const TGraphSample m = SamplePoint((a.x + b.x) / 2);
    if (!a.Valid && !m.Valid && !b.Valid) return;
    if (a.Valid && m.Valid && b.Valid) {
      const Real80 bend = std::fabs(2 * m.y - a.y - b.y);
      const Real80 jump = std::fabs(a.y - b.y);
      if ((bend < c_.FlatTolerance && jump < c_.JumpTolerance) || depth >= maxDepth_) {
        canvas_.Line(a.PixelX, a.PixelY, m.PixelX, m.PixelY, colour_);
        canvas_.Line(m.PixelX, m.PixelY, b.PixelX, b.PixelY, colour_);
        return;
      }
    }
    // Both ends off the plot: the curve leaves it here (or jumps across a pole).
    if (a.Band != SampleBand::Inside && b.Band != SampleBand::Inside) return;
    // A piece with an end or its middle missing is never drawn, only halved.
    if (depth < maxDepth_) {
      PlotSegment(a, m, depth + 1);
      PlotSegment(m, b, depth + 1);
    }
  }

 private:
  const TGraphContext& c_;
  GraphCanvas& canvas_;
  Rgb colour_;
  const RealFunction& f_;
  const PollCallback& progress_;
  int maxDepth_;
};

}  // namespace

void GraphEngine::PlotFunction(GraphCanvas& canvas, const RealFunction& f,
                               const PollCallback& progress) {
  const ClipGuard clip(canvas, PlotRect());
  SetGraphColour(kNextCurveColour, true);
  const DetailLevel detail = context_.Fine ? kFineDetail : kCoarseDetail;
  context_.FlatTolerance = detail.tolerance * context_.YScale;
  context_.JumpTolerance =
      kJumpFraction * context_.YScale * std::abs(context_.Bottom - context_.Top);
  const Real80 xMax = context_.Range.XMax;
  const Real80 dx = (context_.Right - context_.Left) * context_.XScale / detail.segments;
  if (!(dx > 0) || !std::isfinite(dx)) return;

  FunctionPlotter plotter(context_, canvas, Colour(colour_), f, progress, detail.maxDepth);
  // Rounding may add a step or two; a range whose steps vanish against its limits (a context
  // from a file, never one that SetGraphRange made) ends at once.
  const int maxSteps = 4 * detail.segments;
  TGraphSample s = plotter.SamplePoint(context_.Range.XMin);
  Real80 x = s.x;
  for (int step = 0; x < xMax && step < maxSteps; ++step) {
    const TGraphSample p = s;
    x = p.x + dx;
    if (x > xMax || xMax - x < kStepSnap * dx) x = xMax;
    if (!(x > p.x)) break;
    s = plotter.SamplePoint(x);
    plotter.PlotSegment(p, s, 0);
  }
}

}  // namespace pentro
