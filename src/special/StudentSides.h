// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "base/Real80.h"
#include "numlib/ExtendedPair.h"

namespace pentro {

// The two sides of Student's t distribution at |t|: P(|T| <= |t|) and P(|T| > |t|), each as a
// pair whose rounding is the value (the smaller side to full relative accuracy).
struct StudentSides {
  ExtendedPair central;
  ExtendedPair tails;
};

// The sides at t >= 0 for whole degrees of freedom n up to 30 from their finite sums; nothing
// where the sums do not apply (other n, and t too small or too large for the pairs).
std::optional<StudentSides> StudentWholeSides(Real80 t, Real80 n);

// The sides at t >= 0 for large n (from 1000, and t^4 <= n/100) by the expansion of the tail
// around the Gaussian's in powers of 1/n; nothing outside that range.
std::optional<StudentSides> StudentLargeSides(Real80 t, Real80 n);

}  // namespace pentro
