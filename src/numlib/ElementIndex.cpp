// SPDX-License-Identifier: GPL-3.0-or-later
#include "numlib/ElementIndex.h"

#include <cmath>

#include "base/Exceptions.h"

namespace pentro {

int ElementIndex(int m, Real80 x) {
  // The range test comes first, so that the rounding below always fits an int; it also refuses
  // not-a-number, for which both comparisons fail.
  if (!(x <= 2147483647.0L && x >= 0.5L)) throw Arg_Exception();
  const Real80 rounded = std::nearbyintl(x);
  if (rounded > static_cast<Real80>(m) || rounded < 1.0L) throw Arg_Exception();
  return static_cast<int>(rounded);
}

}  // namespace pentro
