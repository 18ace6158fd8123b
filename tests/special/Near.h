// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "base/Real80.h"

namespace pentro {

// Succeeds when actual is within tol of expected relative to |expected| (or equal to a zero).
inline ::testing::AssertionResult RelativelyNear(Real80 actual, Real80 expected, Real80 tol) {
  const Real80 error =
      expected == 0 ? std::fabs(actual) : std::fabs(actual - expected) / std::fabs(expected);
  if (error <= tol) return ::testing::AssertionSuccess();
  char text[160];
  std::snprintf(text, sizeof text, "%.21Lg differs from %.21Lg by %.3Lg relative (tolerance %.3Lg)",
                actual, expected, error, tol);
  return ::testing::AssertionFailure() << text;
}

// One reference value: a label for the message, the computed value and mpmath's value.
struct Reference {
  const char* what;
  Real80 actual;
  Real80 expected;
};

}  // namespace pentro
