// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include "numlib/NumberText.h"

// Small pieces shared by the number text operations.
namespace pentro {

// P clamped to the precisions the digit strings support.
inline int ClampPrecision(int precision) {
  return std::clamp(precision, kMinPrecision, kMaxPrecision);
}

// The decimal digits of an integer, with "-" when negative (never grouped, never localized).
inline std::string IntegerText(long long n) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, n);
  return std::string(buffer, result.ptr);
}

// text without the spaces at both ends.
inline std::string_view TrimSpaces(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

// Removes the zeros just before "E", then a "." just before it ("1.500E+3" gives "1.5E+3").
inline void TrimZerosBeforeExponent(std::string& s) {
  auto e = s.find('E');
  if (e == std::string::npos) return;
  while (e > 0 && s[e - 1] == '0')
    s.erase(--e, 1);
  if (e > 0 && s[e - 1] == '.') s.erase(e - 1, 1);
}

}  // namespace pentro
