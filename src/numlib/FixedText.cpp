// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cstdlib>
#include <string>

#include "numlib/NumberText.h"
#include "numlib/TextHelpers.h"

// The fixed-width form of the variable lists and of the fixed and exponential result formats.
namespace pentro {

namespace {

// At most this many significant digits are shown in fixed form.
constexpr int kFixedSignificantDigits = 16;
// Exponents from this magnitude on take three digits.
constexpr int kThreeDigitExponent = 100;

// Removes trailing "0" characters after the point, then a trailing point.
void TrimFixed(std::string& s) {
  if (s.find('.') == std::string::npos) return;
  while (!s.empty() && s.back() == '0')
    s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
}

// The text before its padding.
std::string UnpaddedText(int width, int digits, bool exponential, bool trim, Real80 x) {
  if (IsNotFinite(x)) return "?";
  const int n = DecimalExponent(x);
  if (!exponential) {
    int a = n + 1;
    int g = kFixedSignificantDigits - a;
    if (a < 1) a = 1;
    g = std::min({g, width - 2 - a, digits});
    // With g < 0 the integer digits leave no room: the exponent form stands in.
    if (g >= 0) {
      std::string s = FixedNotation(x, width, g);
      if (g == 0) s += '.';
      if (trim) TrimFixed(s);
      return s;
    }
  }
  const int k = std::abs(n) >= kThreeDigitExponent ? 5 : 4;
  std::string s = ExponentNotation(x, std::min(width - k - 2, digits), 2);
  if (trim) TrimZerosBeforeExponent(s);
  return s;
}

}  // namespace

std::string FixedText(int width, int digits, bool exponential, bool trim, bool noPad, Real80 x) {
  std::string s = UnpaddedText(width, digits, exponential, trim, x);
  if (!noPad && static_cast<int>(s.size()) < width)
    s.insert(0, static_cast<std::size_t>(width) - s.size(), ' ');
  return s;
}

}  // namespace pentro
