// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/data/DataCellText.h"

#include <cmath>

#include "numlib/NumberText.h"

namespace pentro {

// Chooses between fixed and exponential form for a value and builds the cell and popup texts from
// that choice. Under Default the limits themselves, like 0, stay in fixed form: 1000000 is fixed
// and 1000001 exponential.
bool ShowsExponential(FormatKind format, Real80 x) {
  switch (format) {
    case FormatKind::Exponential:
      return true;
    case FormatKind::Fixed:
      return false;
    case FormatKind::Default:
      break;
  }
  const Real80 a = std::fabs(x);
  return a > 1.0E6L || (a > 0 && a < 1.0E-6L);
}

std::string DataCellText(FormatKind format, Real80 x) {
  if (IsNotFinite(x)) return "?";
  const bool trim = format == FormatKind::Default;
  std::string text = FixedText(12, 9, ShowsExponential(format, x), trim, false, x);
  // The limit cuts characters off the end; it does not round again.
  if (text.size() > kCellTextLimit) text.resize(kCellTextLimit);
  return text;
}

std::string ValueCaption(FormatKind format, bool ySeries, int i, Real80 x) {
  std::string text = (ySeries ? "y#" : "x#") + std::to_string(i) + " :  " +
                     FixedText(24, 16, ShowsExponential(format, x), false, true, x);
  if (text.size() > kValueCaptionLimit) text.resize(kValueCaptionLimit);
  return text;
}

}  // namespace pentro
