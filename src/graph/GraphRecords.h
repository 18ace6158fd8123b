// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/Bytes.h"
#include "base/Real80.h"

// The graph's two records of the status file: the range the user entered, and the context of the
// graph on the canvas (range, plot rectangle, scales and options), which the status file saves
// and restores whole.
namespace pentro {

// Size of a graph range record.
inline constexpr std::size_t kGraphRangeBytes = 43;
// Size of a graph context record.
inline constexpr std::size_t kGraphContextBytes = 135;
// Largest canvas side a context may name, in pixels.
inline constexpr std::int32_t kMaxCanvasSide = 32767;

// The limits of a graph and its logarithmic axes. After SetGraphRange the context's copy holds
// log10 of the entered limits on a logarithmic axis.
struct TGraphRange {
  Real80 XMin = 0;
  Real80 XMax = 0;
  Real80 YMin = 0;
  Real80 YMax = 0;
  bool LogX = false;
  bool LogY = false;
  // The range has been entered at least once (the range dialog starts empty while it is false).
  bool Entered = false;

  bool operator==(const TGraphRange&) const = default;
};

// The graph on the canvas; the values are those of InitGraph: grid on, everything else off or 0.
struct TGraphContext {
  TGraphRange Range;
  // Canvas size in pixels.
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  // Plot rectangle: pixel columns Left .. Right, rows Top .. Bottom.
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Right = 0;
  std::int32_t Bottom = 0;
  // Units (log10 units on a logarithmic axis) per pixel.
  Real80 XScale = 0;
  Real80 YScale = 0;
  // Samples below BandLow or above BandHigh count as off the plot.
  Real80 BandLow = 0;
  Real80 BandHigh = 0;
  // Options Draw Grid, Draw Axes, Fine Detail, White Background.
  bool Grid = true;
  bool Axes = false;
  bool Fine = false;
  bool White = false;
  // Set while a curve is plotted.
  Real80 FlatTolerance = 0;
  Real80 JumpTolerance = 0;

  bool operator==(const TGraphContext&) const = default;
};

// Appends the 43-byte range record.
void WriteGraphRange(ByteWriter& out, const TGraphRange& range);
// Reads a range record: finite limits and flags of 0 or 1, else Error 58 "Incompatible .PNV
// file" with range unchanged.
void ReadGraphRange(ByteReader& in, TGraphRange& range);

// Appends the 135-byte context record (the plotted function's field is written as 0).
void WriteGraphContext(ByteWriter& out, const TGraphContext& context);
// Reads a context record after checking it, else Error 58 with context unchanged: finite values,
// flags of 0 or 1, a canvas of at most 32767 pixels a side holding the plot rectangle, scales
// and tolerances not negative, and, for a range of some width, an x scale at which the plot
// rectangle covers it (so that plotting steps across the range in a bounded number of steps).
void ReadGraphContext(ByteReader& in, TGraphContext& context);

}  // namespace pentro
