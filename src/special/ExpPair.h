// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "numlib/ExtendedPair.h"

namespace pentro {

// e^x as a pair, to about 2^-86 relative, for |x| <= 11300 (where the trailing part stays a
// normal number). A product that the exponential ends with keeps its digits when the exponential
// is a pair: it rounds once, at the end.
ExtendedPair ExpPair(ExtendedPair x);

}  // namespace pentro
