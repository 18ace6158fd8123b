// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/FunctionOfT.h"

namespace pentro {

RealFunction FunctionOfT(Calculator& calc) {
  return [&calc](Real80 t) { return calc.EvalAtT(t); };
}

}  // namespace pentro
