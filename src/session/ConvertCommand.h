// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Real80.h"
#include "expr/Calculator.h"

namespace pentro {

// Converts the last result from unit from to unit to of a category (numbered as the unit table
// numbers them) and stores it into the variable stored last, and t, as a computed result; returns
// the converted value. Error 3 when there is no last result, Error 2 when the converted value
// lies beyond the limits of results; nothing is stored then.
Real80 ConvertLastResult(Calculator& calc, int category, int from, int to);

}  // namespace pentro
