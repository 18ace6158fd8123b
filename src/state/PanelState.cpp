// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/PanelState.h"

#include "base/CheckedFields.h"

namespace pentro {

namespace {

// Digits the result display keeps (0 with the default format) and the lists use.
constexpr int kMaxResultDigits = 16;
// Unlike the result digits, 0 is refused here, because a list has no default format to go with it.
constexpr int kMinListDigits = 1;
constexpr int kMaxListDigits = 16;
// Colour indices that CurveColour may hold (0, "the next curve colour", is never stored).
constexpr int kMinColour = 1;
constexpr int kMaxColour = 9;

// Takes 10 bytes per value plus one for the flag: 31 bytes for three values, 21 for two. N is not
// stored, so the reader must ask for the same N.
template <int N>
void WriteInput(ByteWriter& out, const TDialogInput<N>& input) {
  for (Real80 v : input.Values)
    out.Real(v);
  out.U8(input.Entered ? 1 : 0);
}

template <int N>
TDialogInput<N> ReadInput(ByteReader& in) {
  TDialogInput<N> input;
  for (Real80& v : input.Values)
    v = ReadFiniteReal(in);
  input.Entered = ReadFlag(in);
  return input;
}

void WritePos(ByteWriter& out, const TWindowPos& pos) {
  out.I32(pos.Left);
  out.I32(pos.Top);
}

// A coordinate beyond the limit in either direction is refused. WritePos does not check it, so the
// state must already be in range for its file to load again.
TWindowPos ReadPos(ByteReader& in) {
  TWindowPos pos;
  pos.Left = ReadInt32In(in, -kMaxWindowCoordinate, kMaxWindowCoordinate);
  pos.Top = ReadInt32In(in, -kMaxWindowCoordinate, kMaxWindowCoordinate);
  return pos;
}

// The cast follows the range check, so lo to hi must have no gaps. An enumerator added at the end
// also needs a higher hi at the call.
template <class E>
E ReadEnum(ByteReader& in, E lo, E hi) {
  return static_cast<E>(ReadByteIn(in, static_cast<int>(lo), static_cast<int>(hi)));
}

std::uint8_t Byte(auto e) {
  return static_cast<std::uint8_t>(e);
}

}  // namespace

// The numbers at the right are byte offsets from the record's start. The last field starts at 278
// and takes 4 bytes, which gives the 282 of kPanelStateBytes.
void WritePanelState(ByteWriter& out, const TPanelState& s) {
  out.U8(s.ListDigits);                // 0
  out.U8(Byte(s.ListKind));            // 1
  out.U8(s.ResultDigits);              // 2
  out.U8(Byte(s.ResultKind));          // 3
  out.U8(Byte(s.EditorFormat));        // 4
  out.U8(Byte(s.ObjectEditorFormat));  // 5
  WriteInput(out, s.IntegralInput);    // 6
  WriteInput(out, s.ZeroInput);        // 37
  WriteInput(out, s.SumInput);         // 68
  WriteInput(out, s.DerivativeInput);  // 99
  WriteInput(out, s.HistogramInput);   // 120
  WriteGraphRange(out, s.GraphRange);  // 151
  out.U8(s.GraphShown ? 1 : 0);        // 194
  out.U8(s.GraphPresent ? 1 : 0);      // 195
  out.U8(s.CurveColour);               // 196
  out.U32(s.MultiSelection);           // 197
  out.U8(s.ParamsCurrent ? 1 : 0);     // 201
  out.U8(Byte(s.FunctionPage));        // 202
  out.U8(Byte(s.VariablePage));        // 203
  out.I32(s.Operation);                // 204
  WritePos(out, s.MainPos);            // 208
  WritePos(out, s.DataEditorPos);      // 216
  WritePos(out, s.LinearPos);          // 224
  WritePos(out, s.RootsPos);           // 232
  WritePos(out, s.HexerPos);           // 240
  out.U8(Byte(s.Layout));              // 248
  out.U8(Byte(s.Hints));               // 249
  // From here the flags take four bytes each, unlike the one-byte flags above, and are read back
  // with ReadFlag32.
  out.U32(s.MenuBar ? 1 : 0);          // 250
  out.U32(s.Warnings ? 1 : 0);         // 254
  out.U32(s.ThickFonts ? 1 : 0);       // 258
  out.U32(s.SoundEffects ? 1 : 0);     // 262
  out.U32(s.AutoScroll ? 1 : 0);       // 266
  out.U32(s.MiniOnTop ? 1 : 0);        // 270
  out.U32(s.Reserved1);                // 274
  out.U32(s.Reserved2);                // 278
}

// The fields carry no tags, so the order and widths must match WritePanelState exactly. Reading
// into a local keeps the caller's state whole if a check throws halfway.
void ReadPanelState(ByteReader& in, TPanelState& state) {
  TPanelState s;
  s.ListDigits = ReadByteIn(in, kMinListDigits, kMaxListDigits);
  s.ListKind = ReadEnum(in, ListFormat::Fixed, ListFormat::Exponential);
  s.ResultDigits = ReadByteIn(in, 0, kMaxResultDigits);
  s.ResultKind = ReadEnum(in, FormatKind::Default, FormatKind::Exponential);
  s.EditorFormat = ReadEnum(in, FormatKind::Default, FormatKind::Exponential);
  s.ObjectEditorFormat = ReadEnum(in, FormatKind::Default, FormatKind::Exponential);
  s.IntegralInput = ReadInput<3>(in);
  s.ZeroInput = ReadInput<3>(in);
  s.SumInput = ReadInput<3>(in);
  s.DerivativeInput = ReadInput<2>(in);
  s.HistogramInput = ReadInput<3>(in);
  ReadGraphRange(in, s.GraphRange);
  s.GraphShown = ReadFlag(in);
  s.GraphPresent = ReadFlag(in);
  s.CurveColour = ReadByteIn(in, kMinColour, kMaxColour);
  s.MultiSelection = in.U32();
  if ((s.MultiSelection & ~kMultiSelectionLines) != 0) RefuseStatusFile();
  s.ParamsCurrent = ReadFlag(in);
  s.FunctionPage = ReadEnum(in, FunctionBookPage::Stand, FunctionBookPage::Miscel);
  s.VariablePage = ReadEnum(in, VariableBookPage::Vars, VariableBookPage::Param);
  s.Operation = ReadInt32In(in, 0, kMaxOperation);
  // The five positions have the same form, so a swapped pair would pass each check and only show
  // as misplaced windows.
  s.MainPos = ReadPos(in);
  s.DataEditorPos = ReadPos(in);
  s.LinearPos = ReadPos(in);
  s.RootsPos = ReadPos(in);
  s.HexerPos = ReadPos(in);
  s.Layout = ReadEnum(in, PanelLayout::Advanced, PanelLayout::Minimal);
  s.Hints = ReadEnum(in, HintMode::None, HintMode::System);
  s.MenuBar = ReadFlag32(in);
  s.Warnings = ReadFlag32(in);
  s.ThickFonts = ReadFlag32(in);
  s.SoundEffects = ReadFlag32(in);
  s.AutoScroll = ReadFlag32(in);
  s.MiniOnTop = ReadFlag32(in);
  // Taken without a check, so that whatever value was loaded is written back.
  s.Reserved1 = in.U32();
  s.Reserved2 = in.U32();
  // Reached only when each field has been accepted.
  state = s;
}

}  // namespace pentro
