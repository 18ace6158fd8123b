// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Real80.h"

namespace pentro::test {

// True when x and y have the same 10-byte image: a value kept to the last bit, and a value that
// is not finite (BadValue among them) compared as its bits, as no arithmetic may compare it.
inline bool SameBits(Real80 x, Real80 y) {
  return Real80ToBytes(x) == Real80ToBytes(y);
}

// True for the image of BadValue, the mark of a missing value.
inline bool IsBadValue(Real80 x) {
  return SameBits(x, BadValue());
}

}  // namespace pentro::test
