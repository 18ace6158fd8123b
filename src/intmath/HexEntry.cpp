// SPDX-License-Identifier: GPL-3.0-or-later
#include "intmath/HexEntry.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "intmath/HexState.h"

namespace pentro {

// Turns typed text into a word of the state's radix, word length and signedness, and pushes it on
// the state. One scan checks the form and gathers sign and magnitude apart; the range is checked
// only afterwards, so a malformed text gives WrongNumberFormat even when its digits are already
// too large. Blank text yields no value and no error.
std::optional<std::uint32_t> ReadEntry(const THexState& state, std::string_view text) {
  const std::uint64_t radix = static_cast<std::uint64_t>(state.Radix());
  const int bits = state.Bits();
  // Past this the magnitude fits no word length; it stops growing there and stays too large.
  constexpr std::uint64_t kBeyond = std::uint64_t{1} << 33;
  std::uint64_t magnitude = 0;
  bool negative = false;
  bool digits = false;
  bool signSeen = false;
  for (const char c : text) {
    if (c == ' ') continue;
    if (c == '+' || c == '-') {
      // One sign, in front of every digit.
      if (digits || signSeen) throw Error(ErrorCode::WrongNumberFormat);
      signSeen = true;
      negative = c == '-';
      continue;
    }
    const std::size_t digit = kHexDigits.find(c);
    if (digit == std::string_view::npos || digit >= radix)
      throw Error(ErrorCode::WrongNumberFormat);
    digits = true;
    magnitude = std::min(magnitude * radix + digit, kBeyond);
  }
  if (!digits) {
    if (signSeen) throw Error(ErrorCode::WrongNumberFormat);
    return std::nullopt;
  }
  const std::uint64_t word = std::uint64_t{1} << bits;
  const std::uint64_t half = word / 2;
  // With 8 signed bits, -128 fits and 127 is the decimal limit, but FF passes in hexadecimal as
  // the bit pattern of -1.
  const bool decimal = state.Base() == static_cast<int>(HexBase::Decimal);
  bool fits = false;
  if (!state.Signed())
    fits = !negative ? magnitude < word : magnitude == 0;
  else if (negative)
    fits = magnitude <= half;
  else
    fits = magnitude < (decimal ? half : word);
  if (!fits) throw Error(ErrorCode::ValueOutOfRange);
  const std::uint32_t value = static_cast<std::uint32_t>(magnitude);
  // Negation wraps modulo 2^32: 5 becomes FFFFFFFB, whose low 8 bits, FB, mean -5.
  return state.Mask(negative ? 0u - value : value);
}

bool EnterEntry(THexState& state, std::string_view text) {
  const std::optional<std::uint32_t> value = ReadEntry(state, text);
  if (!value) return false;
  // An exception or blank text never gets here, so the state is then unchanged.
  state.Push(*value);
  return true;
}

}  // namespace pentro
