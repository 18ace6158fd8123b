// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "base/Bytes.h"
#include "base/Real80.h"
#include "graph/GraphRecords.h"

// The settings record: display formats, the inputs of the dialogs, the graph range and flags,
// the books' pages, the operation highlight, the window positions and the panel options. It
// exists from program start with the values below and is replaced by every successful load.
namespace pentro {

// Size of the record in the status file.
inline constexpr std::size_t kPanelStateBytes = 282;
// Highest operation highlight (0 = none, 1..12 the operation buttons).
inline constexpr std::int32_t kMaxOperation = 12;
// Largest magnitude of a stored window coordinate, in pixels.
inline constexpr std::int32_t kMaxWindowCoordinate = 1000000;
// The lines a multiple-expression plot may choose: bits 1..24.
inline constexpr std::uint32_t kMultiSelectionLines = 0x01FFFFFEu;

// Format kinds of the variable and parameter lists.
enum class ListFormat : std::uint8_t {
  Fixed = 1,
  Exponential = 2,
};

// Format kinds of the result display kept in the record, and of the two editors.
enum class FormatKind : std::uint8_t {
  Default = 0,
  Fixed = 1,
  Exponential = 2,
};

// Pages of the function book.
enum class FunctionBookPage : std::uint8_t {
  Stand = 0,
  Stat = 1,
  User = 2,
  Miscel = 3,
};

// Pages of the variable book.
enum class VariableBookPage : std::uint8_t {
  Vars = 0,
  Browser = 1,
  Param = 2,
};

// Layouts of the main panel.
enum class PanelLayout : std::uint8_t {
  Advanced = 0,
  Basic = 1,
  Minimal = 2,
};

// Tooltips.
enum class HintMode : std::uint8_t {
  None = 0,
  System = 1,
};

// The values of a dialog and whether it has been confirmed once (0 at start and after Clear all).
template <int N>
struct TDialogInput {
  std::array<Real80, N> Values{};
  bool Entered = false;

  bool operator==(const TDialogInput&) const = default;
};

// Left and top of a window; unset while their sum is 0.
struct TWindowPos {
  std::int32_t Left = 0;
  std::int32_t Top = 0;

  bool IsSet() const { return static_cast<std::int64_t>(Left) + Top != 0; }
  bool operator==(const TWindowPos&) const = default;
};

// The settings record with its values before any status file is read.
struct TPanelState {
  std::uint8_t ListDigits = 12;
  ListFormat ListKind = ListFormat::Fixed;
  std::uint8_t ResultDigits = 16;
  FormatKind ResultKind = FormatKind::Default;
  FormatKind EditorFormat = FormatKind::Default;
  FormatKind ObjectEditorFormat = FormatKind::Default;
  // Lower limit, upper limit, accuracy.
  TDialogInput<3> IntegralInput;
  // The two ends, accuracy.
  TDialogInput<3> ZeroInput;
  // First index, last index, step.
  TDialogInput<3> SumInput;
  // Argument x, step h.
  TDialogInput<2> DerivativeInput;
  // Lower limit, upper limit, number of bins.
  TDialogInput<3> HistogramInput;
  TGraphRange GraphRange;
  // The graph panel is shown instead of the books.
  bool GraphShown = false;
  // The canvas holds a drawing; the picture file goes with the status file.
  bool GraphPresent = false;
  std::uint8_t CurveColour = 2;
  // Bit n for line n.
  std::uint32_t MultiSelection = 0;
  bool ParamsCurrent = false;
  FunctionBookPage FunctionPage = FunctionBookPage::Stand;
  VariableBookPage VariablePage = VariableBookPage::Vars;
  // Operation highlight 0..12.
  std::int32_t Operation = 0;
  TWindowPos MainPos;
  TWindowPos DataEditorPos;
  TWindowPos LinearPos;
  TWindowPos RootsPos;
  TWindowPos HexerPos;
  PanelLayout Layout = PanelLayout::Basic;
  HintMode Hints = HintMode::System;
  bool MenuBar = true;
  bool Warnings = true;
  bool ThickFonts = true;
  bool SoundEffects = true;
  bool AutoScroll = false;
  bool MiniOnTop = true;
  // Two reserved fields, written back as read.
  std::uint32_t Reserved1 = 1;
  std::uint32_t Reserved2 = 1;

  bool operator==(const TPanelState&) const = default;
};

// Appends the 282-byte record.
void WritePanelState(ByteWriter& out, const TPanelState& state);
// Reads the record, else Error 58 "Incompatible .PNV file" with state unchanged. Checked: the
// format kinds and digits, finite dialog values, every flag 0 or 1, the colour index 1..9, the
// lines 1..24 of the multiple selection, the books' pages, the operation highlight 0..12, window
// coordinates of at most a million pixels, the layout and the hints.
void ReadPanelState(ByteReader& in, TPanelState& state);

}  // namespace pentro
