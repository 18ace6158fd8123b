// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "../support/ErrorCodeOf.h"
#include "base/Exceptions.h"
#include "base/Real80.h"
#include "graph/GraphRecords.h"
#include "state/PanelState.h"

namespace pentro::test {

// Writes a little-endian field of n bytes into an image.
inline void Patch(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint64_t value,
                  int n) {
  // The low byte goes first: value 0x0102 with n = 2 writes 02, then 01. n may be at most 8, the
  // width of value in bytes, and at() throws instead of growing the image.
  for (int i = 0; i < n; ++i)
    bytes.at(offset + static_cast<std::size_t>(i)) = static_cast<std::uint8_t>(value >> (8 * i));
}

// Writes the 10-byte image of x into an image.
inline void PatchReal(std::vector<std::uint8_t>& bytes, std::size_t offset, Real80 x) {
  // Going through the 10-byte image keeps the padding of a long double in memory out of the
  // patched bytes.
  const Real80Bytes image = Real80ToBytes(x);
  for (int i = 0; i < kReal80Bytes; ++i)
    bytes.at(offset + static_cast<std::size_t>(i)) = image[static_cast<std::size_t>(i)];
}

// A context as a drawn graph leaves it.
inline TGraphContext DrawnContext() {
  TGraphContext c;
  c.Range = {-1, 1, -2, 3, false, true, true};
  c.Width = 320;
  c.Height = 200;
  c.Left = 40;
  c.Top = 6;
  c.Right = 312;
  c.Bottom = 184;
  // The scales follow from the range and the pixel box: (1 - -1) / (312 - 40) and (3 - -2) / (184
  // - 6). Change them together with those fields.
  c.XScale = 2.0L / 272;
  c.YScale = 5.0L / 178;
  c.BandLow = -7;
  c.BandHigh = 8;
  c.Axes = true;
  c.White = true;
  c.FlatTolerance = 0.8L * c.YScale;
  c.JumpTolerance = 0.25L;
  return c;
}

// A settings record with every field away from its default.
inline TPanelState UsedPanelState() {
  TPanelState s;
  s.ListDigits = 9;
  s.ListKind = ListFormat::Exponential;
  s.ResultDigits = 4;
  s.ResultKind = FormatKind::Fixed;
  s.EditorFormat = FormatKind::Exponential;
  s.ObjectEditorFormat = FormatKind::Fixed;
  s.IntegralInput = {{0, 1, 1.0E-12L}, true};
  s.ZeroInput = {{2, 3, 1.0E-9L}, true};
  s.SumInput = {{1, 100, 1}, false};
  s.DerivativeInput = {{0.5L, 0.001L}, true};
  s.HistogramInput = {{-1, 1, 10}, true};
  s.GraphRange = {1, 1000, -1, 1, true, false, true};
  s.GraphShown = true;
  s.GraphPresent = true;
  s.CurveColour = 6;
  // Bits 1 and 24 lie in the lowest and the highest byte of a 32-bit mask, so a narrower field
  // would lose one.
  s.MultiSelection = (1u << 1) | (1u << 24);
  s.ParamsCurrent = true;
  s.FunctionPage = FunctionBookPage::Miscel;
  s.VariablePage = VariableBookPage::Param;
  s.Operation = 12;
  s.MainPos = {-200, 30};
  // Neither coordinate fits in 16 bits, and the signs differ.
  s.HexerPos = {1000000, -1000000};
  s.Layout = PanelLayout::Minimal;
  s.Hints = HintMode::None;
  s.MenuBar = false;
  s.AutoScroll = true;
  // Four different bytes with the top bit set reveal a swapped byte order or a sign extension.
  s.Reserved1 = 0xDEADBEEF;
  s.Reserved2 = 7;
  return s;
}

}  // namespace pentro::test
