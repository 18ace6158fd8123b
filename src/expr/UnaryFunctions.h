#pragma once

#include <cstdint>

#include "expr/Real80.h"

namespace pentro {

// The functions of one argument of the function table that are a single call, and how the angle
// mode applies to them. Machine code calls them directly, and no exception can pass through it:
// none of these functions may throw.
enum class AngleUse : std::uint8_t { kNone, kArgument, kResult };

struct UnaryFunction {
  Real80 (*f)(Real80) = nullptr;
  AngleUse angle = AngleUse::kNone;
};

// The entry of a token code; f is null for the codes that are not such a function.
const UnaryFunction& UnaryFunctionOf(int code);

// pi/180 and 180/pi as the angle conversions use them.
inline constexpr Real80 kDegToRad = 0.0174532925199432957691L;
inline constexpr Real80 kRadToDeg = 57.2957795130823208767L;

// In degree mode the trigonometric functions take and give angles in degrees.
inline Real80 CallAngle(Real80 (*f)(Real80), Real80 a, bool degrees) {
  return f(degrees ? a * kDegToRad : a);
}

inline Real80 CallToAngle(Real80 (*f)(Real80), Real80 a, bool degrees) {
  const Real80 radians = f(a);
  return degrees ? radians * kRadToDeg : radians;
}

// The value of entry u at a.
inline Real80 CallUnary(const UnaryFunction& u, Real80 a, bool degrees) {
  if (u.angle == AngleUse::kArgument) return CallAngle(u.f, a, degrees);
  if (u.angle == AngleUse::kResult) return CallToAngle(u.f, a, degrees);
  return u.f(a);
}

}  // namespace pentro
