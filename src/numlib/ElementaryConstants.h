// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Real80.h"

// The constants of the elementary functions: each is the Real80 nearest to the decimal shown.
namespace pentro {

// pi/2, pi and pi/4.
inline constexpr Real80 kPiOver2 = 1.57079632679489661926L;
inline constexpr Real80 kPi = 3.14159265358979323851L;
inline constexpr Real80 kPiOver4 = kPiOver2 / 2;
// pi/180 as the extended value nearest to it and the rest (mpmath, 40 digits:
// 0.01745329251994329576923690768488612713443).
inline constexpr Real80 kPiOver180 = 0x8EFA351294E9C8AEp-69L;
inline constexpr Real80 kPiOver180Rest = 0xEC5F66E9485C4D90p-137L;
// pi/180 and 180/pi: the angle conversions between degrees and radians.
inline constexpr Real80 kDegToRad = 0.0174532925199432957691L;
inline constexpr Real80 kRadToDeg = 57.2957795130823208767L;
// Natural logarithms of 10 and 2.
inline constexpr Real80 kLn10 = 2.30258509299404568404L;
inline constexpr Real80 kLn2 = 0.693147180559945309429L;
// 1/3, 1/12, 1/60 and 1/3600.
inline constexpr Real80 kOneThird = 0.333333333333333333342L;
inline constexpr Real80 kOneTwelfth = 0.0833333333333333333356L;
inline constexpr Real80 kOneSixtieth = 0.0166666666666666666675L;
inline constexpr Real80 kOne3600th = 0.000277777777777777777775L;
// A cosine below this magnitude is exactly 0: the rounding error of an argument near an odd
// multiple of pi/2 is larger than the true cosine.
inline constexpr Real80 kCosineSnapLimit = 5E-20L;
// 0.1, the step of the decimal scaling loops.
inline constexpr Real80 kOneTenth = 0.1L;
// 2^63: the sine and cosine of a larger argument are 0 (no significant digit is left of the
// angle).
inline constexpr Real80 kTrigArgumentLimit = 9223372036854775808.0L;
// The 32-bit integer range of the conversions.
inline constexpr Real80 kInt32Max = 2147483647.0L;
inline constexpr Real80 kInt32Min = -2147483648.0L;

}  // namespace pentro
