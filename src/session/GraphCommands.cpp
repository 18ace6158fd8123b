// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/GraphCommands.h"

#include "base/ErrorCatalogue.h"
#include "base/Exceptions.h"

namespace pentro {

// Connects the data buffer, the fitted polynomial and the search for a range with the graph engine
// and the graph document. Both plotting functions set the range, draw the frame and then add
// points or a curve, in that order.
std::vector<GraphPoint> BufferGraphPoints(const TDataBuffer& buffer) {
  if (!buffer.IsXY()) throw Error(ErrorCode::WrongStatisticalMode);
  std::vector<GraphPoint> points;
  points.reserve(static_cast<std::size_t>(buffer.Count()));
  // Points are numbered from 1, so Count() itself is the last index.
  for (int i = 1; i <= buffer.Count(); ++i)
    points.push_back({buffer.X(i), buffer.Y(i)});
  return points;
}

// Holds a reference, so a later change of the polynomial vector shows in a curve already made.
RealFunction PolynomialCurve(const LinearAlgebra& linear) {
  return [&linear](Real80 x) { return linear.Poly(x); };
}

FunctionRange FindCurveRange(const RealFunction& f, bool logX, Real80 lo, Real80 hi,
                             RandomGenerator& random, const PollCallback& progress) {
  // Sampling draws from the caller's generator and so advances its sequence.
  const FunctionRange found = FindFunctionRange(
      f, logX, lo, hi, [&random] { return random.Uniform(); }, progress);
  if (!found.found) throw Error(ErrorCode::FunctionDoesNotCompute);
  return found;
}

TGraphRange BufferRange(TDataBuffer& buffer, const TGraphRange& range) {
  buffer.ComputeSums();
  // Starts from the given range: in X-only mode its y limits stay, as do its other fields.
  TGraphRange result = range;
  result.XMin = buffer.XStats().Min;
  result.XMax = buffer.XStats().Max;
  if (buffer.IsXY()) {
    result.YMin = buffer.YStats().Min;
    result.YMax = buffer.YStats().Max;
  }
  return result;
}

THistogram DrawBufferHistogram(GraphDocument& document, const TDataBuffer& buffer, Real80 lower,
                               Real80 upper, int bins) {
  // Built before the document is touched, so an error here leaves the picture alone.
  THistogram histogram = BuildHistogram(buffer, lower, upper, bins);
  document.DrawHistogram(histogram.Lower, histogram.Upper, histogram.Width, histogram.Count);
  return histogram;
}

void PlotNewGraph(GraphEngine& engine, GraphCanvas& canvas, const TGraphRange& range,
                  const RealFunction& f, const PollCallback& progress) {
  engine.SetGraphRange(range, canvas);
  engine.DrawFrame(canvas);
  engine.PlotFunction(canvas, f, progress);
}

void PlotDataGraph(GraphEngine& engine, GraphCanvas& canvas, const TGraphRange& range,
                   const TDataBuffer& buffer, const RealFunction* f, const PollCallback& progress) {
  // Taken before the engine is called, so an X-only buffer throws with the canvas still unchanged.
  const std::vector<GraphPoint> points = BufferGraphPoints(buffer);
  engine.SetGraphRange(range, canvas);
  engine.DrawFrame(canvas);
  engine.PlotPoints(canvas, points, progress);
  if (f != nullptr) engine.PlotFunction(canvas, *f, progress);
}

}  // namespace pentro
