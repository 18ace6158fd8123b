// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "expr/CalcState.h"

namespace pentro {

// Longest canonical text: its length plus the next token's text must stay below this.
inline constexpr int kCanonicalLimit = 120;
// Longest written form of a number token.
inline constexpr int kNumberTextLimit = 32;

// Reads the raw text of a line in state 0 into tokens and canonical text (state 1). On an error
// the line shows the canonical text read so far, then the unread rest, caret between them.
void Tokenize(Line& line, const CalcState& names);

// Number kind 0..5 at the front of text (removed when recognised), with its text and value.
int ScanNumber(std::string& text, std::string& tokenText, Real80& value);
// A degrees-minutes-seconds constant at the front of text; false if there is none.
bool ScanAngle(std::string& text, std::string& tokenText, Real80& value);
// The code of the longest name at the front of text (removed), or 0.
int ScanName(std::string& text, std::string& tokenText, const CalcState& names);

// The written form of a number token, or the name of any other token.
std::string NumberTokenText(const TokenRecord& record, const CalcState& names);
// A canonical text rebuilt from the tokens of a sequence alone.
std::string TokensToText(const TokenSequence& seq, const CalcState& names);

}  // namespace pentro
