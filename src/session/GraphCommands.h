// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "base/Poll.h"
#include "graph/GraphDocument.h"
#include "graph/GraphEngine.h"
#include "graph/GraphRecords.h"
#include "graph/RangeHelpers.h"
#include "linalg/LinearAlgebra.h"
#include "numeric/RealFunction.h"
#include "special/RandomGenerator.h"
#include "stats/DataBuffer.h"
#include "stats/Histogram.h"

// The graph commands that the main panel and the terminal program share: the data points of
// the buffer, the fitted curve, the histogram of the X values and the ranges that Find proposes.
namespace pentro {

// The points of an X-Y buffer in its order (bad points included, which are not drawn); Error 35
// "Wrong statistical mode" in X-only mode.
std::vector<GraphPoint> BufferGraphPoints(const TDataBuffer& buffer);

// The fitted polynomial, PolyValue of the polynomial vector at x; linear must outlive it.
RealFunction PolynomialCurve(const LinearAlgebra& linear);

// The y range that a function takes over lo .. hi (Find of the range dialog), sampled with
// draws of the generator; Error 24 "Function does not compute" when no sample computes, Error
// 41 on a logarithmic x range with a limit that is not positive.
FunctionRange FindCurveRange(const RealFunction& f, bool logX, Real80 lo, Real80 hi,
                             RandomGenerator& random, const PollCallback& progress = {});

// The range of the buffer's points (Find of the range dialog for a data plot): the sums brought
// up to date (Error 36 for bad points), then the smallest and largest X and Y.
TGraphRange BufferRange(TDataBuffer& buffer, const TGraphRange& range);

// The histogram of the buffer's X values with bins (2 .. 50) equal bins from lower to upper,
// drawn as a new graph of document; the errors of BuildHistogram and DrawHistogram ("No data
// in histogram") leave the picture as it was.
THistogram DrawBufferHistogram(GraphDocument& document, const TDataBuffer& buffer, Real80 lower,
                               Real80 upper, int bins);

// A new graph over range on canvas with the curve of f (the terminal program's :plot).
void PlotNewGraph(GraphEngine& engine, GraphCanvas& canvas, const TGraphRange& range,
                  const RealFunction& f, const PollCallback& progress = {});

// A new graph over range on canvas with the points of the buffer, and the curve of f over them
// when there is one (Regres: the points alone or the fitted curve).
void PlotDataGraph(GraphEngine& engine, GraphCanvas& canvas, const TGraphRange& range,
                   const TDataBuffer& buffer, const RealFunction* f,
                   const PollCallback& progress = {});

}  // namespace pentro
