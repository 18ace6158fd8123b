// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "base/Real80.h"
#include "numlib/ElementaryConstants.h"

namespace pentro {

// The functions of one argument of the function table that are a single call, and how the angle
// mode applies to them. Machine code calls them directly, and no exception can pass through it:
// none of these functions may throw.
enum class AngleUse : std::uint8_t {
  kNone,
  kArgument,  // the argument is an angle: in degree mode the degree form computes
  kResult,    // the result is an angle, converted to degrees in degree mode
};

struct UnaryFunction {
  Real80 (*f)(Real80) = nullptr;
  AngleUse angle = AngleUse::kNone;
  Real80 (*inDegrees)(Real80) = nullptr;  // the degree form (kArgument)
  // A library function equal to f for finite arguments of magnitude below directBelow, called
  // by the fast paths without f's own tests (which cost a call and an 80-bit store and load).
  Real80 (*direct)(Real80) = nullptr;
  Real80 directBelow = 0;
  // True when f and direct, at a finite argument, raise invalid, division by zero or overflow
  // only with a result that is not finite: then a test of the values finds every failure and
  // the fast paths need not read the flags.
  bool exact = false;
};

// The entry of a token code; f is null for the codes that are not such a function.
const UnaryFunction& UnaryFunctionOf(int code);

// The value of a function whose argument is an angle.
inline Real80 CallAngle(const UnaryFunction& u, Real80 a, bool degrees) {
  return degrees ? u.inDegrees(a) : u.f(a);
}

// The value of a function whose result is an angle.
inline Real80 CallToAngle(const UnaryFunction& u, Real80 a, bool degrees) {
  const Real80 radians = u.f(a);
  return degrees ? radians * kRadToDeg : radians;
}

// The value of u.f at a finite a, through the direct form where it applies.
inline Real80 CallFinite(const UnaryFunction& u, Real80 a) {
  if (u.direct != nullptr && (a < 0 ? -a : a) < u.directBelow) return u.direct(a);
  return u.f(a);
}

// The value of entry u at a.
inline Real80 CallUnary(const UnaryFunction& u, Real80 a, bool degrees) {
  if (u.angle == AngleUse::kArgument) return CallAngle(u, a, degrees);
  if (u.angle == AngleUse::kResult) return CallToAngle(u, a, degrees);
  return u.f(a);
}

}  // namespace pentro
