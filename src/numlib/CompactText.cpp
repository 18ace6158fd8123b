// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <string>

#include "numlib/NumberText.h"
#include "numlib/TextHelpers.h"

// The compact number form of expression lines and graph labels.
namespace pentro {

namespace {

// From this magnitude on the compact form is written with an exponent.
constexpr Real80 kCompactExponentFrom = 10000;

}  // namespace

std::string CompactText(Real80 x, int precision) {
  if (IsNotFinite(x)) return "?";
  std::string s;
  if (std::fabs(x) < kCompactExponentFrom) {
    s = GeneralNotation(x, precision);
  } else {
    s = ExponentNotation(x, precision, 1);
    const auto plus = s.find("E+");
    if (plus != std::string::npos) s.erase(plus + 1, 1);
    TrimZerosBeforeExponent(s);
  }
  if (s.size() > 1) {
    if (s[0] == '0')
      s.erase(0, 1);
    else if (s.compare(0, 2, "-0") == 0)
      s.erase(1, 1);
  }
  return s;
}

}  // namespace pentro
