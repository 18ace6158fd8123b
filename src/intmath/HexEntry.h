// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace pentro {

class THexState;

// Reading an entry as the computer-math panel and pentrovane-cli enter it: the text of a number
// in the current base, spaces between its digit groups, at most one sign in front. Unlike
// THexState::ParseEntry, which wraps whatever it is given, an entry is refused when it is not a
// number of the base (Error 8 "Wrong number format") or when the number does not fit the word
// length (Error 19 "Value out of range"): unsigned, 0 .. 2^bits - 1; signed decimal, the two's
// complement range; signed binary, octal and hexadecimal, a bit pattern of the word length or a
// negative number down to -2^(bits - 1). The value is the number's pattern in the word; nullopt
// when the text holds nothing but spaces.
std::optional<std::uint32_t> ReadEntry(const THexState& state, std::string_view text);

// Enters an entry: pushes the value of the text; false, with nothing pushed, when the text holds
// nothing but spaces. The errors of ReadEntry leave the stack as it was.
bool EnterEntry(THexState& state, std::string_view text);

}  // namespace pentro
