// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The token vocabulary of the expression language: every operator, function, constant and
// variable has a code 0..189 with a fixed name (user functions 71..82 take the user's names).
namespace pentro {

// Token codes that the lexer, parser and evaluator refer to by name.
namespace tok {
inline constexpr int kStart = 0;
inline constexpr int kNumber = 1;
inline constexpr int kDegrees = 2;
inline constexpr int kMinutes = 3;
inline constexpr int kSeconds = 4;
inline constexpr int kDegMinSec = 5;
inline constexpr int kUnaryPlus = 6;
inline constexpr int kUnaryMinus = 7;
inline constexpr int kImplicitMul = 8;
inline constexpr int kEnd = 9;
inline constexpr int kPlus = 10;
inline constexpr int kMinus = 11;
inline constexpr int kTimes = 12;
inline constexpr int kDivide = 13;
inline constexpr int kPower = 14;
inline constexpr int kOpen = 15;
inline constexpr int kClose = 16;
inline constexpr int kComma = 17;
inline constexpr int kSqr = 18;
inline constexpr int kSq = 19;
inline constexpr int kCur = 20;
inline constexpr int kCu = 21;
inline constexpr int kAbs = 22;
inline constexpr int kInt = 23;
inline constexpr int kRcp = 24;
inline constexpr int kFra = 25;
inline constexpr int kSgn = 26;
inline constexpr int kSin = 27;
inline constexpr int kCos = 28;
inline constexpr int kTan = 29;
inline constexpr int kCot = 30;
inline constexpr int kAsin = 31;
inline constexpr int kAcos = 32;
inline constexpr int kAtan = 33;
inline constexpr int kAcot = 34;
inline constexpr int kSinh = 35;
inline constexpr int kCosh = 36;
inline constexpr int kTanh = 37;
inline constexpr int kCoth = 38;
inline constexpr int kAsinh = 39;
inline constexpr int kAcosh = 40;
inline constexpr int kAtanh = 41;
inline constexpr int kAcoth = 42;
inline constexpr int kLn = 43;
inline constexpr int kExp = 44;
inline constexpr int kLog = 45;
inline constexpr int kTen = 46;
inline constexpr int kLgb = 47;
inline constexpr int kTwo = 48;
inline constexpr int kGam = 49;
inline constexpr int kLgm = 50;
inline constexpr int kBet = 51;
inline constexpr int kCom = 52;
inline constexpr int kRan = 53;
inline constexpr int kRgau = 54;
inline constexpr int kRpoi = 55;
inline constexpr int kSquare = 56;
inline constexpr int kCube = 57;
inline constexpr int kFactorial = 58;
inline constexpr int kFetchX = 59;
inline constexpr int kFetchY = 60;
inline constexpr int kFetchA = 61;
inline constexpr int kFetchB = 62;
inline constexpr int kFetchC = 63;
inline constexpr int kFetchU = 64;
inline constexpr int kFetchV = 65;
inline constexpr int kFetchW = 66;
inline constexpr int kPoly = 67;
inline constexpr int kIfz = 68;
inline constexpr int kIfp = 69;
inline constexpr int kIfn = 70;
inline constexpr int kFirstUser = 71;
inline constexpr int kLastUser = 82;
inline constexpr int kAng = 83;
inline constexpr int kRad = 84;
inline constexpr int kMin = 85;
inline constexpr int kMax = 86;
inline constexpr int kMxa = 87;
inline constexpr int kAvg = 88;
inline constexpr int kGav = 89;
inline constexpr int kHav = 90;
inline constexpr int kLb = 91;
inline constexpr int kFt = 92;
inline constexpr int kHrs = 93;
inline constexpr int kRou = 94;
inline constexpr int kMod = 95;
inline constexpr int kFirstDistribution = 96;
inline constexpr int kLastDistribution = 139;
inline constexpr int kMissing = 140;
inline constexpr int kPi = 141;
inline constexpr int kE = 142;
inline constexpr int kT = 143;
inline constexpr int kFirstLetter = 144;
inline constexpr int kLastLetter = 166;
inline constexpr int kFirstStat = 167;
inline constexpr int kLastStat = 188;
inline constexpr int kFirstCoefficient = 179;
inline constexpr int kArgument = 189;
inline constexpr int kCount = 190;
}  // namespace tok

// The character that stands for the implicit multiplication in the canonical text.
inline constexpr char kImplicitMulChar = '\x7F';

// Longest name of a token.
inline constexpr int kMaxNameLength = 8;

// The fixed name of a code ("" for numbers, start, end, and unnamed user functions).
std::string_view FixedTokenName(int code);

// Binding class 0..3: operands, "+ -", "* /", everything that binds tightest.
int BindingClass(int code);

// Number of arguments of a built-in or user function (0 for every other code).
int ArgumentCount(int code);

// True for codes 140..188: constants and variables.
inline constexpr bool IsOperand(int code) {
  return code >= tok::kMissing && code <= tok::kLastStat;
}
// True for the user-function codes 71..82.
inline constexpr bool IsUserFunction(int code) {
  return code >= tok::kFirstUser && code <= tok::kLastUser;
}
// True for the number kinds 1..5.
inline constexpr bool IsNumber(int code) {
  return code >= tok::kNumber && code <= tok::kDegMinSec;
}
// True for the 23 letter variables.
inline constexpr bool IsLetterVariable(int code) {
  return code >= tok::kFirstLetter && code <= tok::kLastLetter;
}
// True for the statistical variables and regression coefficients 167..188.
inline constexpr bool IsStatVariable(int code) {
  return code >= tok::kFirstStat && code <= tok::kLastStat;
}
// True for the functions drawing random numbers.
inline constexpr bool IsRandom(int code) {
  return code >= tok::kRan && code <= tok::kRpoi;
}

}  // namespace pentro
