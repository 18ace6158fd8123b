// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "base/Real80.h"

// The elementary functions of the expression language. Each works in radians. A floating-point
// failure (invalid operation, division by zero, overflow) is left in the <cfenv> flags for the
// caller to detect (see FpFlags.h); a conversion to a 32-bit integer that does not fit throws
// ArithmeticFault.
namespace pentro {

// Sine; 0 when |x| >= 2^63.
Real80 Sine(Real80 x);
// Cosine; 0 when |x| >= 2^63; a result below 5E-20 in magnitude becomes exactly 0.
Real80 Cosine(Real80 x);
// Sine over the snapped cosine: fails at odd multiples of pi/2.
Real80 Tangent(Real80 x);
// Cotangent: fails at 0 and, like the tangent of pi/2 - x, where that tangent fails (at pi).
Real80 Cotangent(Real80 x);
// The same four of an angle in degrees, with whole turns removed exactly: the sine of 1E18 degrees
// is the sine of 280 degrees. Beyond the radian functions' range they give what those give.
Real80 SineDegrees(Real80 x);
Real80 CosineDegrees(Real80 x);
Real80 TangentDegrees(Real80 x);
Real80 CotangentDegrees(Real80 x);
// Arc sine in [-pi/2, pi/2].
Real80 ArcSine(Real80 x);
// Arc cosine in [0, pi].
Real80 ArcCosine(Real80 x);
// Arc cotangent in (0, pi).
Real80 ArcCotangent(Real80 x);

// Hyperbolic sine, cosine, tangent and cotangent.
Real80 HypSine(Real80 x);
Real80 HypCosine(Real80 x);
Real80 HypTangent(Real80 x);
Real80 HypCotangent(Real80 x);
// Inverse hyperbolic sine, cosine, tangent and cotangent.
Real80 AreaSine(Real80 x);
Real80 AreaCosine(Real80 x);
Real80 AreaTangent(Real80 x);
Real80 AreaCotangent(Real80 x);

// Decimal and binary logarithms.
Real80 Log10(Real80 x);
Real80 Log2(Real80 x);
// Ten and two to the power x (exact for whole x where representable, correctly rounded for
// 10^-27..10^-1).
Real80 Pow10(Real80 x);
Real80 Pow2(Real80 x);
// Real cube root.
Real80 CubeRoot(Real80 x);

// a to the power b; a whole b goes through IntPower.
Real80 Power(Real80 a, Real80 b);
// x to the whole power n by repeated squaring; 0 to a negative power fails.
Real80 IntPower(std::int32_t n, Real80 x);

// 1, 0 or -1.
std::int32_t Sign(Real80 x);
// Angle of the point (x, y) in (-pi, pi].
Real80 PolarAngle(Real80 x, Real80 y);
// Distance of the point (x, y) from the origin.
Real80 PolarRadius(Real80 x, Real80 y);

// The smaller, the larger, and the larger in magnitude of a and b; ties give b.
Real80 Minimum(Real80 a, Real80 b);
Real80 Maximum(Real80 a, Real80 b);
Real80 MaxAbs(Real80 a, Real80 b);
// Arithmetic, geometric and harmonic means.
Real80 Mean(Real80 a, Real80 b);
Real80 GeoMean(Real80 a, Real80 b);
Real80 HarmMean(Real80 a, Real80 b);
// Pounds and ounces to pounds; feet and inches to feet; hours, minutes, seconds to hours.
Real80 PoundsOunces(Real80 pounds, Real80 ounces);
Real80 FeetInches(Real80 feet, Real80 inches);
Real80 HoursMinSec(Real80 hours, Real80 minutes, Real80 seconds);
// a rounded to a multiple of b (the quotient goes to the nearest 32-bit integer, ties to even).
Real80 RoundTo(Real80 a, Real80 b);
// a modulo b, with the sign of b.
Real80 Modulo(Real80 a, Real80 b);

// Splits x into m with 1 <= |m| < 10 and a scale s, x ~ m * s (m = 0, s = 1 for 0).
void DecimalSplit(Real80 x, Real80& m, Real80& s);
// |a| with the sign of b (b >= 0 gives |a|).
Real80 CopySign(Real80 a, Real80 b);
// Splits x into a 32-bit floor n and a fraction 0 <= f < 1.
void FloorSplit(Real80 x, std::int32_t& n, Real80& f);
// Exchanges two values.
void Swap(Real80& a, Real80& b);

// x truncated toward zero to a 32-bit integer; ArithmeticFault when it does not fit.
std::int32_t TruncToInt32(Real80 x);
// x rounded to the nearest 32-bit integer, ties to even; ArithmeticFault when it does not fit.
std::int32_t RoundToInt32(Real80 x);

}  // namespace pentro
