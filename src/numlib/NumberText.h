// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/Real80.h"

// Number text: the three basic notations, the compact form of expression lines, the fixed-width
// list form, the eleven result formats, and reading numbers back. "." is always the decimal
// separator, whatever the process locale.
namespace pentro {

// The result formats, numbered as stored in the settings record.
enum class ResultFormat : int {
  Default = 0,
  FixedPoint = 1,
  Exponential = 2,
  Fraction = 3,
  DegMinSec = 4,
  Degrees = 5,
  Minutes = 6,
  Seconds = 7,
  FeetInches = 8,
  LbsOzs = 9,
  HrsMinSec = 10,
};

// Number of result formats.
inline constexpr int kResultFormatCount = 11;

// The correctly rounded decimal digits of a value: |x| = 0.d1d2d3... * 10^exponent.
struct DigitString {
  bool negative = false;
  std::string digits;  // at most the requested precision, no trailing zeros; empty for 0
  int exponent = 0;
};

// Bounds of the precision P of the digit strings and the basic notations.
inline constexpr int kMinPrecision = 2;
inline constexpr int kMaxPrecision = 18;
// The largest decimal count of the fixed notation.
inline constexpr int kMaxDecimals = 5000;

// The digits of x rounded to nearest (ties to even) with precision P (clamped to 2..18);
// a value that is not finite has no digits.
DigitString DecimalDigits(Real80 x, int precision);
// The digits of x rounded once, to P significant digits or to g decimals, whichever keeps
// fewer (g clamped to 0..kMaxDecimals).
DigitString FixedDecimalDigits(Real80 x, int precision, int decimals);

// The basic notations write "?" for a value that is not finite.
// General notation: plain for exponents -3..P, else scientific ("1E-5", "1E20").
std::string GeneralNotation(Real80 x, int precision);
// Exponent notation with P significant digits and at least m exponent digits.
std::string ExponentNotation(Real80 x, int precision, int minExponentDigits);
// Fixed notation with g decimals.
std::string FixedNotation(Real80 x, int precision, int decimals);
// n with 1 <= |x| / 10^n < 10 (exact powers of ten rounded down count as such); -1 for 0, 0
// for a value that is not finite.
int DecimalExponent(Real80 x);

// The compact form used in expression lines (P = 18) and graph labels (P = 12).
std::string CompactText(Real80 x, int precision);
// The fixed-width form of the variable lists.
std::string FixedText(int width, int digits, bool exponential, bool trim, bool noPad, Real80 x);
// The text of result format kind (0..10, other kinds show as Default); throws Error 14 when a
// format cannot show x.
std::string ResultText(int kind, int width, int digits, Real80 x);
// Degrees (or hours) as d\mm'ss"; nullopt when the seconds exceed the 32-bit range.
std::optional<std::string> DegMinSecText(Real80 x, bool showAll);

// A non-negative value as whole part, numerator and denominator.
struct Fraction {
  long long whole = 0;
  long long numerator = 0;
  long long denominator = 1;
  bool exact = false;
};

// The fraction with the smallest denominator up to 999 that reproduces x; throws Error 14.
Fraction FractionOf(Real80 x);
// "2 1/2", "3/4", "-1 1/4", "3 142/1000".
std::string FractionText(Real80 x);
// Units and sub-units (k = 12 for feet and inches, 16 for pounds and ounces), after a leading
// space; throws Error 14 when x is too large for the fraction search.
std::string UnitsText(int subUnits, Real80 x);
// The text written into numeric input fields.
std::string NumberFieldText(Real80 x);

// True when text is a number as the lexer accepts it: digits with at most one ".", at least one
// digit, then optionally "E" or "e", an optional sign and at least one digit.
bool IsDecimalText(std::string_view text);
// Converts accepted decimal characters ("12.5E-3") to the nearest Real80; nullopt when the
// text is not such a number or has no extended value (beyond the extended range).
std::optional<Real80> ConvertDecimal(std::string_view text);
// "?" gives BadValue, other texts a decimal number (with an optional sign, surrounding spaces
// ignored); throws Error 19 beyond 1E999 and ArithmeticFault for a text that is not a number.
Real80 ParseNumber(std::string_view text);

// A numeric input field of a dialog: its text and caret.
struct NumberField {
  std::string text;
  int caret = 0;
};

// The routine through which every dialog reads a numeric field.
using NumberFieldReader = std::function<Real80(NumberField&)>;

// The reader used until the calculator installs its own: ParseNumber of the field's text.
Real80 ReadNumberFieldAsNumber(NumberField& field);

}  // namespace pentro
