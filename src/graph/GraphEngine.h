// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "base/Poll.h"
#include "base/Real80.h"
#include "graph/GraphCanvas.h"
#include "graph/GraphRecords.h"
#include "numeric/RealFunction.h"

namespace pentro {

// A point of the graph in the units of its axes (not log10 units on a logarithmic axis); a data
// point with a coordinate that is not finite (the data buffer's bad points) is not drawn.
struct GraphPoint {
  Real80 x = 0;
  Real80 y = 0;
};

// Draws graphs on a canvas over a graph context: a frame with ticks, labels, grid and axis lines,
// curves of functions with adaptive refinement, data points, histogram bars; and maps pixels
// back to values. The context and the remembered curve colour belong to the caller (the main
// panel keeps them in its status blocks); the engine holds references to both.
//
// A new graph is SetGraphRange, DrawFrame, then any number of PlotFunction and PlotPoints;
// DrawHistogram does all of it itself. Drawing goes straight to the canvas: an interrupted plot
// leaves on it what was drawn so far. Every drawing call leaves the canvas unclipped.
class GraphEngine {
 public:
  // An engine over context and the remembered curve colour; the colours start on the background
  // that context's White option gives.
  GraphEngine(TGraphContext& context, std::uint8_t& curveColour);

  // The context of a fresh program: grid on, the other options off, everything else 0.
  void InitGraph();
  // The context was replaced (a status file was loaded): the colours follow its White option.
  void ContextReplaced();

  // Fills the whole canvas with the background colour (index 1, not remembered).
  void ClearCanvas(GraphCanvas& canvas);

  // Starts a new graph over range on canvas: checks the range, then copies it into the context
  // (log10 of the limits of a logarithmic axis), lays out the plot rectangle for the canvas's
  // size and text metrics, and sets the scales and the band. A refused range changes nothing:
  // Error 31 "Illegal plot limits" unless min < max on both axes, Error 41 for a limit of a
  // logarithmic axis that is not positive, Error 45 "Plot limits too narrow" for limits that
  // differ by less than 9.99999E-7 of the larger magnitude (0.499999 on a logarithmic axis),
  // the x axis first, and Error 45 too for a canvas too small to hold a plot rectangle.
  void SetGraphRange(const TGraphRange& range, const GraphCanvas& canvas);
  // Draws the frame of the graph set last: clears the canvas (the White option now chooses the
  // colours), draws the plot rectangle, the ticks with their labels, and the grid and axis lines
  // as the options ask. Leaves the remembered colour at 2, so the first curve gets colour 4.
  void DrawFrame(GraphCanvas& canvas);

  // Draws the curve of f(x) over the x range in the next curve colour, refining each of 49
  // segments (99 with Fine Detail) where the curve bends or jumps by more than the tolerances
  // allow, at most 2 (8) times. Samples where f fails, or lie far off the plot, are left out and
  // no line is drawn across them. progress (may be empty) is called before each segment; what
  // it throws (SilentAbort) ends the plot and passes on.
  void PlotFunction(GraphCanvas& canvas, const RealFunction& f, const PollCallback& progress);
  // Draws the good data points (the points of an X-Y data buffer in its order) that lie within
  // the range, limits included, in colour 5 (remembered); the number of points, bad ones
  // included, chooses the marker: 5 x 5 squares up to 64 points, 3 x 3 squares up to 512, plus
  // signs up to 2048, single pixels beyond (the squares and signs grow with the canvas's scale).
  // progress (may be empty) is called after each good point.
  void PlotPoints(GraphCanvas& canvas, std::span<const GraphPoint> points,
                  const PollCallback& progress);
  // A new graph of a histogram's bars: x from lower to upper, y from 0 to a round number above
  // the largest count, frame, then bin k (counts[k - 1]) as the outline of a bar binWidth wide
  // in the next curve colour. Error 38 "No data in histogram" when no value fell into a bin,
  // before anything changes; SetGraphRange's errors likewise.
  void DrawHistogram(GraphCanvas& canvas, Real80 lower, Real80 upper, Real80 binWidth,
                     std::span<const std::uint16_t> counts);

  // The point at pixel column c, row r of the plot rectangle, border included; nothing outside.
  std::optional<GraphPoint> PixelToValue(int c, int r) const;
  // PixelToValue with each coordinate rounded to a power of ten no larger than the size of one
  // pixel there, as the mouse read-out offers it (1.23456 at 0.013 units per pixel gives 1.23).
  std::optional<GraphPoint> ReadPointAtPixel(int c, int r) const;

  // Chooses the colour of what is drawn next: 1 .. 9, or 0 for the curve colour after the
  // remembered one; remember makes it the remembered colour.
  void SetGraphColour(int index, bool remember);
  // The colour index chosen last.
  int CurrentColour() const { return colour_; }
  // The remembered curve colour.
  std::uint8_t CurveColour() const { return curveColour_; }
  // Sets the remembered curve colour (Undo puts an earlier one back).
  void SetCurveColour(std::uint8_t colour) { curveColour_ = colour; }

  // The context the engine draws over.
  const TGraphContext& Context() const { return context_; }

 private:
  Rgb Colour(int index) const;
  PixelRect PlotRect() const;

  TGraphContext& context_;
  std::uint8_t& curveColour_;
  int colour_ = 2;
  // The White option of the last frame drawn, which chooses the colours.
  bool white_ = false;
};

}  // namespace pentro
