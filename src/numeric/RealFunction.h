// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include "base/Real80.h"

namespace pentro {

// A function of the running variable t, as the numerical methods and the data fill see it (in the
// program: the current line prepared as a function of t and evaluated by EvalAtT).
using RealFunction = std::function<Real80(Real80)>;

}  // namespace pentro
