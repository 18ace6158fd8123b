// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <sstream>
#include <type_traits>

#include "../support/ErrorCodeOf.h"
#include "base/Exceptions.h"
#include "base/Real80.h"
#include "numlib/FpFlags.h"

namespace pentro {

// True when f throws ArithmeticFault or leaves a failure flag (invalid, division by zero,
// overflow) raised; the flags are clear before and after.
template <class F>
bool Fails(F&& f) {
  ClearFpFailures();
  try {
    if constexpr (std::is_void_v<decltype(f())>) {
      f();
    } else {
      volatile auto result = f();
      (void)result;
    }
  } catch (const ArithmeticFault&) {
    ClearFpFailures();
    return true;
  }
  const bool failed = FpFailed();
  ClearFpFailures();
  return failed;
}

// got lies within ulps units of LDBL_EPSILON * |expected| of expected.
inline ::testing::AssertionResult WithinUlps(Real80 got, Real80 expected, Real80 ulps) {
  const Real80 unit = LDBL_EPSILON * std::fabs(expected);
  const Real80 distance = std::fabs(got - expected);
  if (distance <= ulps * unit) return ::testing::AssertionSuccess();
  std::ostringstream text;
  text.precision(21);
  text << "got " << got << ", expected " << expected << " (" << distance / unit << " ulps)";
  return ::testing::AssertionFailure() << text.str();
}

// The tolerance of the transcendental functions against their reference values.
inline constexpr Real80 kFewUlps = 4;

// A function of one argument at one point, with its reference value.
struct ReferenceCase {
  const char* name;
  Real80 (*f)(Real80);
  Real80 x;
  Real80 expected;
};

// Each case is within kFewUlps of its reference value and raises no failure flag.
template <std::size_t N>
void ExpectReferenceValues(const ReferenceCase (&cases)[N]) {
  for (const ReferenceCase& c : cases) {
    ClearFpFailures();
    EXPECT_TRUE(WithinUlps(c.f(c.x), c.expected, kFewUlps)) << c.name << "(" << c.x << ")";
    EXPECT_FALSE(FpFailed()) << c.name << "(" << c.x << ")";
  }
}

}  // namespace pentro
