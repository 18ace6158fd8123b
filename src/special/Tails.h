// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Real80.h"

namespace pentro {

// The two sides of a cumulative probability: lower = P(value <= x), upper = 1 - lower. The side
// that was computed directly keeps its relative accuracy however small it is; the other is one
// minus it.
struct Tails {
  Real80 lower = 0;
  Real80 upper = 1;
};

}  // namespace pentro
