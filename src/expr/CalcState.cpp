// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/CalcState.h"

#include <numbers>

#include "base/Exceptions.h"
#include "expr/Lexer.h"
#include "expr/Parser.h"

namespace pentro {

namespace {

// The values start at the code of "?": code 140 has index 0 and code 188 has index 48, the last of
// the 49. A smaller code would wrap to a huge index.
std::size_t ValueIndex(int c) {
  return static_cast<std::size_t>(c - tok::kMissing);
}

bool IsLowerLetter(char c) {
  return c >= 'a' && c <= 'z';
}
bool IsDigitChar(char c) {
  return c >= '0' && c <= '9';
}

// The slot keeps its own code even when empty; the cleared name is what marks it free.
void EmptyFunction(UserFunction& f, int code) {
  f.name.clear();
  f.code = static_cast<std::uint8_t>(code);
  f.defined = false;
  f.body.Clear();
}

}  // namespace

// The argument counts as defined although the values have no slot for it: 189 - 140 = 49 is one
// past the end.
CodeSet InitialDefinedSet() {
  CodeSet set;
  set.Add(tok::kMissing);
  set.Add(tok::kPi);
  set.Add(tok::kE);
  set.Add(tok::kArgument);
  return set;
}

CalcState::CalcState() {
  values.fill(0);
  values[ValueIndex(tok::kPi)] = std::numbers::pi_v<Real80>;
  values[ValueIndex(tok::kE)] = std::numbers::e_v<Real80>;
  values[ValueIndex(tok::kMissing)] = BadValue();
  defined = InitialDefinedSet();
  for (Line& line : lines)
    EmptyLineRecord(line);
  for (int c = tok::kFirstUser; c <= tok::kLastUser; ++c)
    EmptyFunction(Function(c), c);
}

// For a user function the view points into its stored name, so it must not be kept across a
// renaming.
std::string_view CalcState::TokenName(int code) const {
  if (IsUserFunction(code)) return Function(code).name;
  return FixedTokenName(code);
}

void CalcState::SetVariable(int c, Real80 x) {
  values[ValueIndex(c)] = x;
  defined.Add(c);
}

void CalcState::StoreResult(int c, Real80 x) {
  SetVariable(c, x);
  SetVariable(tok::kT, x);
  lastStored = static_cast<std::uint8_t>(c);
}

// The value itself stays in its slot; only the mark goes. Undefining t leaves the variable stored
// last defined, but there is then no last result.
void CalcState::Undefine(int c) {
  defined.Remove(c);
  if (c == lastStored) {
    defined.Remove(tok::kT);
    lastStored = 0;
  } else if (c == tok::kT) {
    lastStored = 0;
  }
}

void CalcState::SetCurrentLine(int n) {
  // Adding the line count first keeps a negative remainder from giving a negative line: 0 gives 47
  // % 24 + 1 = 24, -1 gives 23, and 25 gives 48 % 24 + 1 = 1.
  currentLine = static_cast<std::uint16_t>(((n % kLineCount + kLineCount + 23) % kLineCount) + 1);
}

void CalcState::SetUserFunctionName(int c, std::string_view name) {
  bool legal = name.size() >= 2 && name.size() <= 5 && IsLowerLetter(name[0]);
  for (std::size_t i = 1; legal && i < name.size(); ++i)
    legal = IsLowerLetter(name[i]) || IsDigitChar(name[i]);
  if (!legal) throw Error(ErrorCode::IllegalUserFunctionName);
  // Code c is left out, so a function may be given the name it already has.
  for (int code = tok::kImplicitMul; code < tok::kCount; ++code)
    if (code != c && TokenName(code) == name) throw Error(ErrorCode::NameAlreadyUsed);
  // The release can throw, so it comes before the assignment and a refusal keeps the old name.
  if (name != Function(c).name) ReleaseUserFunction(c);
  Function(c).name = std::string(name);
}

void CalcState::DefineUserFunction(int c) {
  Line& line = CurrentLine();
  // Compiled before the function is touched: an error thrown here leaves the old definition in
  // place.
  Compile(line, *this);
  UserFunction& f = Function(c);
  f.body.count = line.seq.count;
  f.body.used = line.seq.used;
  f.body.records = line.seq.records;
  f.body.plan = EvalPlan{};
  // In the body, t becomes the argument, so a call uses the value passed and not the variable t.
  for (auto& r : f.body.records)
    if (r.code == tok::kT) r.code = tok::kArgument;
  f.defined = true;
}

// The functions are all checked before a line is changed, so a refusal changes nothing. A function
// that calls itself does not block its own release.
void CalcState::ReleaseUserFunction(int c) {
  for (int k = tok::kFirstUser; k <= tok::kLastUser; ++k) {
    const UserFunction& f = Function(k);
    if (k != c && f.defined && f.body.Contains(c))
      throw Token_Error(ErrorCode::CannotKill, k, TokenName(k));
  }
  for (Line& line : lines)
    if (line.state >= LineState::Tokenized && line.seq.Contains(c)) MergeLineText(line);
}

void CalcState::KillUserFunction(int c) {
  ReleaseUserFunction(c);
  EmptyFunction(Function(c), c);
}

// The caret is limited like the text: a body of 200 characters gives 127 characters and caret 127.
void CalcState::ShowUserFunction(int c) {
  const std::string text = TokensToText(Function(c).body, *this);
  SetLineText(CurrentLine(), text,
              static_cast<int>(std::min<std::size_t>(text.size(), kLineTextCapacity)));
}

// Values need no clearing, since the defined set decides what counts; pi and e stay usable because
// the constructor's values remain.
void CalcState::ResetState() {
  reserved.Clear();
  defined = InitialDefinedSet();
  lastStored = 0;
  for (Line& line : lines)
    EmptyLineRecord(line);
  for (int c = tok::kFirstUser; c <= tok::kLastUser; ++c)
    EmptyFunction(Function(c), c);
  currentLine = 1;
}

void EmptyLineRecord(Line& line) {
  line.seq.Clear();
  line.canonical.clear();
  line.raw.clear();
  line.caret = 0;
  line.state = LineState::Tokenized;
}

// The old tokens stay in the record; the text state marks them as out of date.
void SetLineText(Line& line, std::string_view text, int caret) {
  line.raw = std::string(text.substr(0, kLineTextCapacity));
  line.caret = static_cast<std::uint16_t>(caret < 0 ? 0 : caret);
  line.canonical.clear();
  line.state = LineState::Text;
}

LineView LineText(const Line& line) {
  return {line.canonical + line.raw, line.caret};
}

// The caret needs no change, because it counts through both texts: "2+" and "t" become "2+t" with
// the same positions.
void MergeLineText(Line& line) {
  std::string text = line.canonical + line.raw;
  if (text.size() > kLineTextCapacity) text.resize(kLineTextCapacity);
  line.raw = std::move(text);
  line.canonical.clear();
  line.state = LineState::Text;
}

bool CaretAtEnd(const Line& line) {
  return line.caret == line.canonical.size() + line.raw.size();
}

}  // namespace pentro
