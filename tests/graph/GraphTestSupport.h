// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "../numeric/NumericTestSupport.h"
#include "graph/GraphColours.h"
#include "graph/GraphEngine.h"
#include "graph/RecordingCanvas.h"

namespace pentro::test {

// Text metrics of the recording canvas of the tests: "0" is tw x th.
inline constexpr int kCharWidth = 6;
inline constexpr int kTextHeight = 12;

// A graph on a recording canvas. On the default 430 x 220 canvas a range whose y labels are at
// most three characters wide gets the plot rectangle 24 .. 424 x 6 .. 206: Left = 18 + tw,
// Top = th / 2, Right = 430 - tw, Bottom = 220 - th - 2, 400 x 200 pixels.
struct TestGraph {
  explicit TestGraph(int width = 430, int height = 220)
      : canvas(width, height, kCharWidth, kTextHeight), engine(context, curveColour) {}

  // A new graph over x and y, linear unless asked.
  void NewGraph(Real80 xMin, Real80 xMax, Real80 yMin, Real80 yMax, bool logX = false,
                bool logY = false) {
    TGraphRange range;
    range.XMin = xMin;
    range.XMax = xMax;
    range.YMin = yMin;
    range.YMax = yMax;
    range.LogX = logX;
    range.LogY = logY;
    range.Entered = true;
    engine.SetGraphRange(range, canvas);
    engine.DrawFrame(canvas);
  }

  // The recorded calls of one kind, optionally of one colour index (on the frame's background).
  std::vector<CanvasOp> Ops(CanvasOp::Kind kind, int colourIndex = -1) const {
    std::vector<CanvasOp> found;
    for (const CanvasOp& op : canvas.Ops())
      if (op.kind == kind &&
          (colourIndex < 0 || op.colour == GraphColourRgb(colourIndex, context.White)))
        found.push_back(op);
    return found;
  }

  TGraphContext context;
  std::uint8_t curveColour = 2;
  RecordingCanvas canvas;
  GraphEngine engine;
};

}  // namespace pentro::test
