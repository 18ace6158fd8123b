// SPDX-License-Identifier: GPL-3.0-or-later
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include <locale.h>

#include "base/Exceptions.h"
#include "numlib/NumberText.h"
#include "numlib/TextHelpers.h"

// Reading numbers from text: the lexer's decimal form, correctly rounded, whatever the locale.
namespace pentro {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The number of digits at the front of text, which it drops.
std::size_t SkipDigits(std::string_view& text) {
  std::size_t n = 0;
  while (n < text.size() && IsDigit(text[n]))
    ++n;
  text.remove_prefix(n);
  return n;
}

// The C locale as an object: the process locale (which the desktop sets from the environment)
// may write "2,5". Made once and never changed; newlocale fails only when memory is short.
locale_t CLocale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
  if (c == locale_t{}) throw std::bad_alloc();
  return c;
}

// The nearest Real80 of a text that IsDecimalText accepted; infinite beyond the extended range,
// 0 or a denormal below it. (std::from_chars refuses the denormals.)
Real80 ConvertAccepted(std::string_view text) {
  const std::string terminated(text);
  return strtold_l(terminated.c_str(), nullptr, CLocale());
}

}  // namespace

bool IsDecimalText(std::string_view text) {
  std::size_t mantissaDigits = SkipDigits(text);
  if (!text.empty() && text.front() == '.') {
    text.remove_prefix(1);
    mantissaDigits += SkipDigits(text);
  }
  if (mantissaDigits == 0) return false;
  if (!text.empty() && (text.front() == 'E' || text.front() == 'e')) {
    text.remove_prefix(1);
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    if (SkipDigits(text) == 0) return false;
  }
  return text.empty();
}

std::optional<Real80> ConvertDecimal(std::string_view text) {
  if (!IsDecimalText(text)) return std::nullopt;
  const Real80 value = ConvertAccepted(text);
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

Real80 ParseNumber(std::string_view text) {
  text = TrimSpaces(text);
  if (text == "?") return BadValue();
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (!IsDecimalText(text)) throw ArithmeticFault();
  const std::optional<Real80> value = ConvertDecimal(text);
  if (!value || *value > kValueLimit) throw Error(ErrorCode::ValueOutOfRange);
  return negative ? -*value : *value;
}

Real80 ReadNumberFieldAsNumber(NumberField& field) {
  return ParseNumber(field.text);
}

}  // namespace pentro
