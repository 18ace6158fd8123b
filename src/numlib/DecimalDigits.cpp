// SPDX-License-Identifier: GPL-3.0-or-later
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "numlib/NumberText.h"
#include "numlib/TextHelpers.h"

// Correctly rounded decimal digits of a Real80. std::to_chars rounds the exact binary value
// to nearest (ties to even) and never consults the process locale.
namespace pentro {

namespace {

// Room for "d.<17 digits>e-4951".
constexpr int kScientificBuffer = 40;
// Beyond the decimals, room for at most 19 integer digits and the point.
constexpr int kFixedBufferExtra = 32;

// Removes the trailing zeros of the digits (none at all are left for 0).
void TrimTrailingZeros(DigitString& d) {
  const auto last = d.digits.find_last_not_of('0');
  d.digits.erase(last == std::string::npos ? 0 : last + 1);
  if (d.digits.empty()) d.exponent = 0;
}

// Reads "d.ddde+n" into digits and exponent: |x| = d.ddd * 10^n = 0.dddd * 10^(n + 1).
DigitString FromScientific(std::string_view text, bool negative) {
  DigitString d;
  d.negative = negative;
  const auto e = text.find('e');
  for (char c : text.substr(0, e))
    if (c >= '0' && c <= '9') d.digits += c;
  std::string_view exponent = text.substr(e + 1);
  if (!exponent.empty() && exponent.front() == '+') exponent.remove_prefix(1);
  int n = 0;
  std::from_chars(exponent.data(), exponent.data() + exponent.size(), n);
  d.exponent = n + 1;
  TrimTrailingZeros(d);
  return d;
}

// Reads "iii.fff" into digits and exponent.
DigitString FromFixed(std::string_view text, bool negative) {
  DigitString d;
  d.negative = negative;
  const auto point = text.find('.');
  int exponent = static_cast<int>(point == std::string_view::npos ? text.size() : point);
  for (char c : text) {
    if (c < '0' || c > '9') continue;
    if (c == '0' && d.digits.empty()) {
      --exponent;
      continue;
    }
    d.digits += c;
  }
  d.exponent = exponent;
  TrimTrailingZeros(d);
  return d;
}

}  // namespace

DigitString DecimalDigits(Real80 x, int precision) {
  DigitString d;
  d.negative = x < 0;
  if (x == 0 || !std::isfinite(x)) return d;
  char buffer[kScientificBuffer];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(x),
                                    std::chars_format::scientific, ClampPrecision(precision) - 1);
  return FromScientific(std::string_view(buffer, result.ptr - buffer), d.negative);
}

DigitString FixedDecimalDigits(Real80 x, int precision, int decimals) {
  const int p = ClampPrecision(precision);
  const int g = std::clamp(decimals, 0, kMaxDecimals);
  DigitString significant = DecimalDigits(x, p);
  // The P-digit rounding sits at 10^(E - P) for the exact exponent E, which is the rounded
  // exponent or one less after a carry. When the rounded exponent exceeds P - g that place is
  // at or above 10^-g, the coarser of the two (after a carry both places coincide).
  if (significant.digits.empty() || significant.exponent > p - g) return significant;
  // Otherwise the value is below 10^(P - g) and rounding at the g-th decimal keeps at most P
  // digits.
  std::string buffer(static_cast<std::size_t>(g + kFixedBufferExtra), '\0');
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(x),
                                    std::chars_format::fixed, g);
  return FromFixed(std::string_view(buffer.data(), result.ptr - buffer.data()),
                   significant.negative);
}

}  // namespace pentro
