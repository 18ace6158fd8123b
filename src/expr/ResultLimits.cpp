// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/ResultLimits.h"

#include <cmath>

#include "base/Exceptions.h"

namespace pentro {

Real80 ApplyExactResultLimits(Real80 x) {
  // The comparison also refuses not-a-number and the missing-value marker. A result is tested
  // after the rounding of its last operation, so a value one unit in the last place short of
  // 1E999 (as 1E998*10 comes out) counts as reaching it.
  constexpr Real80 kResultLimit = 0xc.2d7c194b0fe2337p+3315L;
  static_assert(kResultLimit < kValueLimit);
  const Real80 magnitude = std::fabs(x);
  if (!(magnitude < kResultLimit)) throw Error(ErrorCode::ResultOutOfRange);
  if (magnitude <= kZeroLimit) return 0;
  return x;
}

}  // namespace pentro
