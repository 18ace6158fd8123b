// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/Real80.h"
#include "expr/CodeSet.h"
#include "expr/TokenSequence.h"
#include "expr/TokenTable.h"

namespace pentro {

// Number of expression lines.
inline constexpr int kLineCount = 24;
// Number of user functions (codes 71..82).
inline constexpr int kUserFunctionCount = 12;
// Longest raw or canonical text of a line record.
inline constexpr int kLineTextCapacity = 127;

// Processing states of a line.
enum class LineState : std::uint8_t { Text = 0, Tokenized = 1, Checked = 2, Linked = 3 };

// One expression line: what still has to be read (raw), what has been read (canonical), the
// caret in their concatenation, and the compiled expression.
struct Line {
  TokenSequence seq;
  std::uint16_t caret = 0;
  LineState state = LineState::Tokenized;
  std::string canonical;
  std::string raw;
};

// A user function of one argument: a name and a compiled body in which the argument is code 189.
struct UserFunction {
  std::string name;
  std::uint8_t code = 0;
  bool defined = false;
  TokenSequence body;
};

// The text of a line (canonical then raw) with its caret.
struct LineView {
  std::string text;
  int caret = 0;
};

// The whole state of the expression language: lines, variables, user functions, angle mode.
class CalcState {
 public:
  CalcState();

  // Index 0..23 of the current line.
  int CurrentIndex() const { return currentLine - 1; }
  Line& CurrentLine() { return lines[static_cast<std::size_t>(CurrentIndex())]; }
  const Line& CurrentLine() const { return lines[static_cast<std::size_t>(CurrentIndex())]; }
  // The user function of code c (71..82).
  UserFunction& Function(int c) { return functions[static_cast<std::size_t>(c - tok::kFirstUser)]; }
  const UserFunction& Function(int c) const {
    return functions[static_cast<std::size_t>(c - tok::kFirstUser)];
  }

  // The name of a token code, with the users' names for 71..82.
  std::string_view TokenName(int code) const;
  // True in degree mode.
  bool Degrees() const { return angleMode != 0; }

  // The value of constant or variable c (140..188).
  Real80 Value(int c) const { return values[static_cast<std::size_t>(c - tok::kMissing)]; }
  // Whether c has a value.
  bool IsDefined(int c) const { return c >= 0 && c < 192 && defined.Has(c); }
  // Sets c and marks it defined.
  void SetVariable(int c, Real80 x);
  // Sets c, t and the last stored variable.
  void StoreResult(int c, Real80 x);
  // Makes c undefined, dropping t with it when c was stored last.
  void Undefine(int c);
  // Moves to line ((n + 23) mod 24) + 1.
  void SetCurrentLine(int n);

  // Names user function c after the checks of a legal, unused name.
  void SetUserFunctionName(int c, std::string_view name);
  // Compiles the current line into the body of c.
  void DefineUserFunction(int c);
  // Refuses when another function calls c; makes the lines calling c read again.
  void ReleaseUserFunction(int c);
  // Releases c and empties it.
  void KillUserFunction(int c);
  // Puts the text of c's body into the current line, caret at its end.
  void ShowUserFunction(int c);
  // "Clear all": forgets every variable, line and user function (values, angle mode and seed stay).
  void ResetState();

  std::uint16_t currentLine = 1;
  std::uint16_t lineCount = kLineCount;
  std::int32_t seed = 0;
  std::uint8_t angleMode = 0;
  std::uint8_t lastStored = 0;
  CodeSet defined;
  CodeSet reserved;
  std::array<Real80, 49> values{};
  std::array<Line, kLineCount> lines{};
  std::array<UserFunction, kUserFunctionCount> functions{};
};

// An empty line record: no tokens, empty texts, caret 0, state tokenized.
void EmptyLineRecord(Line& line);
// Raw text := text (at most 127 characters), caret as given, canonical empty, state text.
void SetLineText(Line& line, std::string_view text, int caret);
// Canonical followed by raw text, and the caret.
LineView LineText(const Line& line);
// Raw := canonical + raw (cut to 127), canonical empty, state text.
void MergeLineText(Line& line);
// True when the caret stands at the end of the line's text.
bool CaretAtEnd(const Line& line);

// The default defined set: "?", pi, e and the argument of functions of t.
CodeSet InitialDefinedSet();

}  // namespace pentro
