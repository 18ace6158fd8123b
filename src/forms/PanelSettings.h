#pragma once

#include <cstdint>

// The settings of the main panel that its options and displays use, with their values before any
// status file is read. They stand in for the settings record of the status file until it is
// there, with its field names, so that the panel reads the same either way.
namespace pentro {

// Format kinds of the variable and parameter lists.
enum class ListFormat : std::uint8_t {
  Fixed = 1,
  Exponential = 2,
};

// Format kinds of the result display kept in the record.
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

// Left and top of a window; unset while their sum is 0.
struct TWindowPos {
  std::int32_t Left = 0;
  std::int32_t Top = 0;

  bool IsSet() const { return static_cast<std::int64_t>(Left) + Top != 0; }
};

// The panel's settings.
struct TPanelState {
  std::uint8_t ListDigits = 12;
  ListFormat ListKind = ListFormat::Fixed;
  std::uint8_t ResultDigits = 16;
  FormatKind ResultKind = FormatKind::Default;
  FunctionBookPage FunctionPage = FunctionBookPage::Stand;
  VariableBookPage VariablePage = VariableBookPage::Vars;
  // Operation highlight 0..12.
  std::int32_t Operation = 0;
  TWindowPos MainPos;
  PanelLayout Layout = PanelLayout::Basic;
  HintMode Hints = HintMode::System;
  bool MenuBar = true;
  bool Warnings = true;
  bool ThickFonts = true;
  bool SoundEffects = true;
  bool AutoScroll = false;
  bool MiniOnTop = true;
};

}  // namespace pentro
