// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Real80.h"

namespace pentro {

// The calculator's scalar variables as the linear-algebra operations see them, by token code
// (143 for t, 144..166 for the letters).
class ScalarVariables {
 public:
  virtual ~ScalarVariables() = default;
  // The value the variable table holds for the variable.
  virtual Real80 ScalarValue(int code) const = 0;
  // Stores a scalar result: the variable becomes defined and its line of the variable list is
  // replaced or inserted; t and the result display are not touched.
  virtual void StoreScalar(int code, Real80 value) = 0;
};

}  // namespace pentro
