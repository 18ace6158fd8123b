// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <string>

#include "base/Exceptions.h"
#include "numlib/ElementaryConstants.h"
#include "numlib/NumberText.h"
#include "numlib/TextHelpers.h"

// Fractions with small denominators, and their text.
namespace pentro {

namespace {

// The denominators tried, and the one of the rounded fallback.
constexpr int kLargestDenominator = 999;
constexpr int kFallbackDenominator = 1000;
// A fraction reproduces x when it is this close, relative to |x| + 1.
constexpr Real80 kFractionTolerance = 1E-17L;

// The nearest integer of y (ties to even); error 14 when it leaves the 32-bit range.
long long RoundedNumerator(Real80 y) {
  if (!(std::fabs(y) <= kInt32Max)) throw Error(ErrorCode::ValueTooLargeToConvert);
  return static_cast<long long>(std::nearbyint(y));
}

Fraction Split(long long p, int q, bool exact) {
  return Fraction{p / q, p % q, q, exact};
}

}  // namespace

Fraction FractionOf(Real80 x) {
  for (int q = 1; q <= kLargestDenominator; ++q) {
    const long long p = RoundedNumerator(q * x);
    if (std::fabs(static_cast<Real80>(p) / q - x) / (std::fabs(x) + 1) < kFractionTolerance)
      return Split(p, q, true);
  }
  return Split(RoundedNumerator(x * kFallbackDenominator), kFallbackDenominator, false);
}

std::string FractionText(Real80 x) {
  if (x == 0) return "0";
  std::string s = x < 0 ? "-" : "";
  const Fraction f = FractionOf(std::fabs(x));
  if (f.whole > 0) s += IntegerText(f.whole);
  if (f.numerator > 0 || !f.exact) {
    if (f.whole > 0) s += ' ';
    s += IntegerText(f.numerator) + "/" + IntegerText(f.denominator);
  }
  // A value within the tolerance of 0 is the whole number 0 (with its sign).
  if (f.whole == 0 && f.numerator == 0 && f.exact) s += '0';
  return s;
}

}  // namespace pentro
