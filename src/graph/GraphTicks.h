// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "base/Real80.h"

// The tick values of a graph axis and the texts of their labels.
namespace pentro {

// Most tick values MakeTicks gives for one axis.
inline constexpr int kMaxTicks = 16;
// Most characters of a tick label.
inline constexpr int kMaxLabelLength = 20;

// The tick values for an axis from lo to hi (log10 of the limits on a logarithmic axis), in
// ascending order, all within the range widened by a millionth at each end; a value within a
// thousandth of the larger limit's magnitude from 0 is exactly 0. density scales the spacing of
// a linear axis (the graph uses 1 for x and 1.5 for y); a logarithmic axis gets decades and, on
// a range of less than 2.9 decades, some of the factors 1.2 .. 9 within them.
std::vector<Real80> MakeTicks(bool log, Real80 lo, Real80 hi, Real80 density);

// The label of tick value v: its compact form with 12 digits (of 10^v on a logarithmic axis),
// cut to 20 characters.
std::string TickLabel(bool log, Real80 v);

}  // namespace pentro
