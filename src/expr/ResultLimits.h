// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Real80.h"

namespace pentro {

// The result limits for a value outside the normal range of doubles.
Real80 ApplyExactResultLimits(Real80 x);

// The result limits: error 2 at 1E999 or beyond (or not a number), 0 at 1E-999 or below.
inline Real80 ApplyResultLimits(Real80 x) {
  // Most results lie in the normal range of doubles, far inside both limits.
  const Real80 magnitude = x < 0 ? -x : x;
  if (magnitude >= 0x1p-1022L && magnitude <= 0x1.fffffffffffffp1023L) return x;
  return ApplyExactResultLimits(x);
}

}  // namespace pentro
