// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// Text that keypad and book buttons put into an expression line.
namespace pentro {

// A line's raw text with its caret.
struct LineEdit {
  std::string text;
  int caret = 0;
};

// The longest line that an insertion may leave: it fails when text and insertion together reach
// this length.
inline constexpr int kInsertionLimit = 120;

// Inserts text at the caret with a space before it where it would run into a name or number
// before the caret, and one after it where it would run into the text after the caret; the caret
// moves past the insertion and its spaces. Throws Error 16 "Expression line too long" (line
// unchanged) when the line and the text, spaces not counted, would reach 120 characters.
void InsertWithSpacing(LineEdit& line, std::string_view text);

// The name of a trigonometric button: "a" with arc, the caption, "h" with hyp.
std::string TrigName(std::string_view caption, bool arc, bool hyp);

}  // namespace pentro
