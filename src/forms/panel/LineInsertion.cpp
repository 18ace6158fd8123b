// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/panel/LineInsertion.h"

#include "base/Exceptions.h"
#include "expr/CalcState.h"

#include <algorithm>

namespace pentro {

namespace {

// Edits an expression line for buttons and builds function names. InsertWithSpacing looks only at
// the characters on either side of the caret and uses the ASCII tests here to decide on separating
// spaces. Nothing is changed until the length check has passed.
bool IsLower(char c) {
  return c >= 'a' && c <= 'z';
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsLetterOrDigit(char c) {
  return IsLower(c) || (c >= 'A' && c <= 'Z') || IsDigit(c);
}

bool IsLetter(char c) {
  return IsLower(c) || (c >= 'A' && c <= 'Z');
}

}  // namespace

void InsertWithSpacing(LineEdit& line, std::string_view text) {
  // 119 characters together pass, 120 fail; this test comes first, so even an empty text fails on
  // a line that long.
  if (line.text.size() + text.size() >= static_cast<std::size_t>(kInsertionLimit))
    throw Error(ErrorCode::LineTooLong);
  if (text.empty()) return;
  // std::string::insert throws for a position past the end, so a stray caret is clamped.
  const std::size_t caret =
      static_cast<std::size_t>(std::clamp<int>(line.caret, 0, static_cast<int>(line.text.size())));
  std::string inserted(text);
  // A name after a name, or a number of several characters after a digit, would merge with it.
  if (caret > 0) {
    const char before = line.text[caret - 1];
    // After "2", "sin" gives "2 sin" but "5" gives "25".
    if ((IsLower(before) && IsLetterOrDigit(text.front())) || (IsDigit(before) && text.size() > 1))
      inserted.insert(inserted.begin(), ' ');
  }
  if (caret < line.text.size()) {
    const char after = line.text[caret];
    const char last = text.back();
    if ((IsLower(last) && IsLetterOrDigit(after)) || (IsDigit(last) && IsLetter(after)))
      inserted.push_back(' ');
  }
  line.text.insert(caret, inserted);
  if (line.text.size() > static_cast<std::size_t>(kLineTextCapacity))
    line.text.resize(static_cast<std::size_t>(kLineTextCapacity));
  line.caret = static_cast<int>(caret + inserted.size());
}

std::string TrigName(std::string_view caption, bool arc, bool hyp) {
  std::string name;
  if (arc) name += 'a';
  name += caption;
  if (hyp) name += 'h';
  // Cut last, so an overlong caption loses the "h" first.
  if (name.size() > 8) name.resize(8);
  return name;
}

}  // namespace pentro
