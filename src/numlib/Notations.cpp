// SPDX-License-Identifier: GPL-3.0-or-later
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <string>

#include "numlib/ElementaryConstants.h"
#include "numlib/NumberText.h"
#include "numlib/TextHelpers.h"

// The three basic notations (general, exponent, fixed) and the decimal exponent.
namespace pentro {

namespace {

// The text of a value that is not finite.
constexpr char kNotFiniteText[] = "?";
// Exponent digit counts from this one on are not padded.
constexpr int kUnpaddedExponentDigits = 4;
// Multiplies |x| before the exponent search, so that an exact power of ten that was rounded
// down still counts as that power: 1 + 92 * 2^-63.
constexpr Real80 kExponentNudge = 1.0L + 92.0L / 9223372036854775808.0L;

// The first n characters of digits, padded with "0" to n.
std::string LeadingDigits(const std::string& digits, int n) {
  std::string s = digits.substr(0, static_cast<std::size_t>(n));
  s.append(static_cast<std::size_t>(n) - s.size(), '0');
  return s;
}

// The digits after the first n (empty when there are no more).
std::string DigitsAfter(const std::string& digits, int n) {
  return static_cast<std::size_t>(n) < digits.size() ? digits.substr(static_cast<std::size_t>(n))
                                                     : std::string();
}

}  // namespace

std::string GeneralNotation(Real80 x, int precision) {
  if (!std::isfinite(x)) return kNotFiniteText;
  const int p = ClampPrecision(precision);
  const DigitString d = DecimalDigits(x, p);
  const int e = d.exponent;
  std::string s = d.negative ? "-" : "";
  if (e > p || e < -3) {
    // Zero has exponent 0, so scientific digits are never empty.
    s += d.digits[0];
    if (d.digits.size() > 1) {
      s += '.';
      s += d.digits.substr(1);
    }
    s += 'E';
    s += IntegerText(e - 1);
  } else if (e <= 0) {
    s += '0';
    if (!d.digits.empty()) {
      s += '.';
      s.append(static_cast<std::size_t>(-e), '0');
      s += d.digits;
    }
  } else {
    s += LeadingDigits(d.digits, e);
    const std::string rest = DigitsAfter(d.digits, e);
    if (!rest.empty()) {
      s += '.';
      s += rest;
    }
  }
  return s;
}

std::string ExponentNotation(Real80 x, int precision, int minExponentDigits) {
  if (!std::isfinite(x)) return kNotFiniteText;
  const int p = ClampPrecision(precision);
  const DigitString d = DecimalDigits(x, p);
  std::string s = d.negative ? "-" : "";
  s += d.digits.empty() ? '0' : d.digits[0];
  s += '.';
  s += LeadingDigits(DigitsAfter(d.digits, 1), p - 1);
  const int exponent = d.digits.empty() ? 0 : d.exponent - 1;
  s += exponent < 0 ? "E-" : "E+";
  std::string digits = IntegerText(std::abs(exponent));
  if (minExponentDigits < kUnpaddedExponentDigits &&
      static_cast<int>(digits.size()) < minExponentDigits)
    digits.insert(0, static_cast<std::size_t>(minExponentDigits) - digits.size(), '0');
  return s + digits;
}

std::string FixedNotation(Real80 x, int precision, int decimals) {
  if (!std::isfinite(x)) return kNotFiniteText;
  const int p = ClampPrecision(precision);
  if (DecimalDigits(x, p).exponent > p) return GeneralNotation(x, p);
  const int g = std::clamp(decimals, 0, kMaxDecimals);
  const DigitString d = FixedDecimalDigits(x, p, g);
  const int e = d.exponent;
  std::string s = d.negative ? "-" : "";
  s += e <= 0 ? std::string("0") : LeadingDigits(d.digits, e);
  if (g > 0) {
    // The digits were rounded to g decimals, so they fit behind the leading zeros.
    std::string fraction(static_cast<std::size_t>(std::min(std::max(-e, 0), g)), '0');
    fraction += DigitsAfter(d.digits, std::max(e, 0));
    s += '.';
    s += LeadingDigits(fraction, g);
  }
  return s;
}

int DecimalExponent(Real80 x) {
  if (x == 0) return -1;
  if (!std::isfinite(x)) return 0;
  Real80 b = std::fabs(x);
  int n = 0;
  if (b > LDBL_MAX / kExponentNudge) {
    // The nudge would overflow the largest values: take their first decade step first.
    b *= kOneTenth;
    n = 1;
  }
  b *= kExponentNudge;
  while (b >= 10) {
    b *= kOneTenth;
    ++n;
  }
  while (b < 1) {
    b *= 10;
    --n;
  }
  return n;
}

}  // namespace pentro
