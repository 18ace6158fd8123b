// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Real80.h"

namespace pentro {

// The 1-based index named by x for a fetch from an object of m elements: x rounded to the
// nearest integer (ties to even); Arg_Exception unless 1 <= index <= m.
int ElementIndex(int m, Real80 x);

}  // namespace pentro
