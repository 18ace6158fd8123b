// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/GraphRecords.h"

#include "base/CheckedFields.h"
#include "numlib/FpFlags.h"

namespace pentro {

namespace {

// The rectangle covers the x range when its width in units falls short of it by rounding only.
constexpr Real80 kCoverTolerance = 1.0E-6L;

// Touching edges are allowed, so the all-zero layout of a default context passes and can be saved
// and loaded again before a graph has been drawn.
bool IsPlotRectangleInCanvas(const TGraphContext& c) {
  return c.Width >= 0 && c.Height >= 0 && c.Left >= 0 && c.Left <= c.Right && c.Right <= c.Width &&
         c.Top >= 0 && c.Top <= c.Bottom && c.Bottom <= c.Height;
}

// Absurd magnitudes that overflow on the way count as unusable.
bool AreScalesUsable(const TGraphContext& c) {
  // Zero is accepted here because a default context holds 0 in these four fields.
  if (c.XScale < 0 || c.YScale < 0 || c.FlatTolerance < 0 || c.JumpTolerance < 0) return false;
  try {
    return FpGuarded([&] {
      const Real80 span = c.Range.XMax - c.Range.XMin;
      // A range without width has nothing to cover, so it passes even with a scale of 0.
      if (!(span > 0)) return true;
      // For x from 0 to 10 and columns 50 to 550, a scale of 0.02 covers 10 units and passes,
      // while 0.01 covers only 5 and is refused.
      const Real80 covered = c.XScale * static_cast<Real80>(c.Right - c.Left);
      return covered >= span * (1 - kCoverTolerance);
    });
  } catch (const ArithmeticFault&) {
    return false;
  }
}

}  // namespace

// The trailing numbers are byte offsets: four reals of 10 bytes, then three flag bytes, 43 in all.
// ReadGraphRange must take the fields in this same order.
void WriteGraphRange(ByteWriter& out, const TGraphRange& range) {
  out.Real(range.XMin);           // 0
  out.Real(range.XMax);           // 10
  out.Real(range.YMin);           // 20
  out.Real(range.YMax);           // 30
  out.U8(range.LogX ? 1 : 0);     // 40
  out.U8(range.LogY ? 1 : 0);     // 41
  out.U8(range.Entered ? 1 : 0);  // 42
}

void ReadGraphRange(ByteReader& in, TGraphRange& range) {
  // Filled field by field and assigned only at the end, so a bad field part way through leaves the
  // caller's range as it was.
  TGraphRange read;
  read.XMin = ReadFiniteReal(in);
  read.XMax = ReadFiniteReal(in);
  read.YMin = ReadFiniteReal(in);
  read.YMax = ReadFiniteReal(in);
  read.LogX = ReadFlag(in);
  read.LogY = ReadFlag(in);
  read.Entered = ReadFlag(in);
  range = read;
}

void WriteGraphContext(ByteWriter& out, const TGraphContext& context) {
  WriteGraphRange(out, context.Range);  // 0
  out.I32(context.Width);               // 43
  out.I32(context.Height);              // 47
  out.I32(context.Left);                // 51
  out.I32(context.Top);                 // 55
  out.I32(context.Right);               // 59
  out.I32(context.Bottom);              // 63
  out.Real(context.XScale);             // 67
  out.Real(context.YScale);             // 77
  out.Real(context.BandLow);            // 87
  out.Real(context.BandHigh);           // 97
  out.U8(context.Grid ? 1 : 0);         // 107
  out.U8(context.Axes ? 1 : 0);         // 108
  out.U8(context.Fine ? 1 : 0);         // 109
  out.U8(context.White ? 1 : 0);        // 110
  // These four bytes must stay, as they keep FlatTolerance at offset 115; ReadGraphContext skips
  // them whatever they hold.
  out.U32(0);                           // 111: the plotted function means nothing on disk
  out.Real(context.FlatTolerance);      // 115
  out.Real(context.JumpTolerance);      // 125
}

void ReadGraphContext(ByteReader& in, TGraphContext& context) {
  TGraphContext read;
  ReadGraphRange(in, read.Range);
  read.Width = ReadInt32In(in, 0, kMaxCanvasSide);
  read.Height = ReadInt32In(in, 0, kMaxCanvasSide);
  read.Left = ReadInt32In(in, 0, kMaxCanvasSide);
  read.Top = ReadInt32In(in, 0, kMaxCanvasSide);
  read.Right = ReadInt32In(in, 0, kMaxCanvasSide);
  read.Bottom = ReadInt32In(in, 0, kMaxCanvasSide);
  read.XScale = ReadFiniteReal(in);
  read.YScale = ReadFiniteReal(in);
  read.BandLow = ReadFiniteReal(in);
  read.BandHigh = ReadFiniteReal(in);
  read.Grid = ReadFlag(in);
  read.Axes = ReadFlag(in);
  read.Fine = ReadFlag(in);
  read.White = ReadFlag(in);
  in.Skip(4);
  read.FlatTolerance = ReadFiniteReal(in);
  read.JumpTolerance = ReadFiniteReal(in);
  // The rectangle is tested first, so Right - Left is not negative when the scales are checked.
  // These tests compare fields with each other and so wait until the whole record is read.
  if (!IsPlotRectangleInCanvas(read) || !AreScalesUsable(read)) RefuseStatusFile();
  context = read;
}

}  // namespace pentro
