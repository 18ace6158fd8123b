// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <optional>
#include <string>

#include "base/Exceptions.h"
#include "numlib/Elementary.h"
#include "numlib/ElementaryConstants.h"
#include "numlib/NumberText.h"
#include "numlib/TextHelpers.h"

// The eleven result formats and the angle, time and unit texts they are made of.
namespace pentro {

namespace {

// Radians to degrees, minutes and seconds of arc.
constexpr Real80 kMinutesPerRadian = 3437.74677078493925264L;
constexpr Real80 kSecondsPerRadian = 206264.806247096355150L;
// Digits of the degree, minute and second formats.
constexpr int kAngleDigits = 16;
// Digits of the Default format, and the magnitudes beyond which it takes the exponent form.
constexpr int kDefaultDigits = 16;
constexpr Real80 kDefaultFixedAbove = 1E-6L;
constexpr Real80 kDefaultFixedUpTo = 1E6L;
// Seconds per degree (or hour) and per minute.
constexpr long long kSecondsPerUnit = 3600;
constexpr long long kSecondsPerMinute = 60;
// A unit value is rounded to 1/64 of its sub-unit.
constexpr int kSubUnitSteps = 64;

// The signs of degrees, minutes and seconds in the program's fonts.
constexpr char kDegreeSign = '\\';
constexpr char kMinuteSign = '\'';
constexpr char kSecondSign = '"';

// A part of the degree text after the first: two digits at least.
std::string TwoDigits(long long n) {
  std::string s = IntegerText(n);
  return s.size() < 2 ? "0" + s : s;
}

// The degree text, or error 14 when the seconds leave the 32-bit range.
std::string DegMinSecOrFail(Real80 x, bool showAll) {
  std::optional<std::string> text = DegMinSecText(x, showAll);
  if (!text) throw Error(ErrorCode::ValueTooLargeToConvert);
  return *text;
}

// The hours text: the degree text without its second sign, the other signs as ":".
std::string HoursText(Real80 hours) {
  std::string s = DegMinSecOrFail(hours, true);
  s.pop_back();
  for (char& c : s)
    if (c == kDegreeSign || c == kMinuteSign) c = ':';
  return s;
}

}  // namespace

std::optional<std::string> DegMinSecText(Real80 x, bool showAll) {
  const Real80 seconds = x * kSecondsPerUnit;
  if (!(std::fabs(seconds) <= kInt32Max)) return std::nullopt;
  long long t = static_cast<long long>(std::nearbyint(seconds));
  const bool negative = t < 0;
  if (negative) t = -t;
  const long long d = t / kSecondsPerUnit;
  const long long m = t % kSecondsPerUnit / kSecondsPerMinute;
  const long long c = t % kSecondsPerMinute;
  std::string s = negative ? "-" : "";
  s += IntegerText(d) + kDegreeSign;
  if (showAll || c > 0 || m > 0) s += TwoDigits(m) + kMinuteSign;
  if (showAll || c > 0) s += TwoDigits(c) + kSecondSign;
  return s;
}

std::string UnitsText(int subUnits, Real80 x) {
  std::string s = x < 0 ? " -" : " ";
  const Real80 step = 1 / static_cast<Real80>(kSubUnitSteps * subUnits);
  // The rounding to a multiple of the step would fail with an arithmetic fault; a value that
  // large is reported as too large for the fraction.
  if (!(std::fabs(std::nearbyint(x / step)) <= kInt32Max))
    throw Error(ErrorCode::ValueTooLargeToConvert);
  const Real80 y = RoundTo(x, step);
  const Fraction f = FractionOf(std::fabs(y * subUnits));
  s += IntegerText(f.whole / subUnits);
  s += ' ';
  s += IntegerText(f.whole % subUnits);
  if (f.numerator > 0) {
    s += ' ';
    s += IntegerText(f.numerator);
    s += '/';
    s += IntegerText(f.denominator);
  }
  return s;
}

std::string ResultText(int kind, int width, int digits, Real80 x) {
  if (IsNotFinite(x)) kind = static_cast<int>(ResultFormat::FixedPoint);
  bool trim = false;
  if (kind == static_cast<int>(ResultFormat::Default) || kind < 0 || kind >= kResultFormatCount) {
    trim = true;
    digits = kDefaultDigits;
    const Real80 a = std::fabs(x);
    const bool exponential = x != 0 && (a > kDefaultFixedUpTo || a < kDefaultFixedAbove);
    kind = static_cast<int>(exponential ? ResultFormat::Exponential : ResultFormat::FixedPoint);
  }
  std::string s;
  switch (static_cast<ResultFormat>(kind)) {
    case ResultFormat::Default:
    case ResultFormat::FixedPoint:
      s = FixedText(width, digits, false, trim, true, x);
      break;
    case ResultFormat::Exponential:
      s = FixedText(width, digits, true, trim, true, x);
      break;
    case ResultFormat::Fraction:
      s = FractionText(x);
      break;
    case ResultFormat::DegMinSec:
      s = DegMinSecOrFail(x * kRadToDeg, false);
      break;
    case ResultFormat::Degrees:
      s = GeneralNotation(x * kRadToDeg, kAngleDigits) + kDegreeSign;
      break;
    case ResultFormat::Minutes:
      s = GeneralNotation(x * kMinutesPerRadian, kAngleDigits) + kMinuteSign;
      break;
    case ResultFormat::Seconds:
      s = GeneralNotation(x * kSecondsPerRadian, kAngleDigits) + kSecondSign;
      break;
    case ResultFormat::FeetInches:
      s = UnitsText(12, x);
      break;
    case ResultFormat::LbsOzs:
      s = UnitsText(16, x);
      break;
    case ResultFormat::HrsMinSec:
      s = HoursText(x);
      break;
  }
  return std::string(TrimSpaces(s));
}

std::string NumberFieldText(Real80 x) {
  return ResultText(static_cast<int>(ResultFormat::Default), 16, 12, x);
}

}  // namespace pentro
