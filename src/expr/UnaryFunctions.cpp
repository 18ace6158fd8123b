// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/UnaryFunctions.h"

#include <array>
#include <cmath>

#include "expr/TokenTable.h"
#include "numlib/Elementary.h"
#include "numlib/ElementaryConstants.h"

namespace pentro {

namespace {

// Builds, at compile time, a table indexed by token code that pairs one-argument functions with
// their use of the angle mode. The small wrappers give it plain function pointers for truncation,
// fraction and sign. UnaryFunctionOf returns references into this constant table, and the header's
// Call helpers evaluate the entries.
Real80 Truncate(Real80 a) {
  return std::trunc(a);
}

Real80 Fraction(Real80 a) {
  // The result keeps the sign of a: -2.75 gives -2.75 - (-2) = -0.75.
  return a - std::trunc(a);
}

Real80 SignValue(Real80 a) {
  return static_cast<Real80>(Sign(a));
}

// Where std::exp, std::log and std::atan would call the library's long double functions, the
// table holds those, one call less.
constexpr std::array<UnaryFunction, 256> MakeUnaryFunctions() {
  // Value-initialized, so a code not assigned below keeps a null f.
  std::array<UnaryFunction, 256> t{};
  t[tok::kCur] = {CubeRoot};
  t[tok::kInt] = {Truncate};
  t[tok::kFra] = {Fraction};
  t[tok::kSgn] = {SignValue};
  // Sine is the library's sine below the argument limit of the trigonometric functions.
  t[tok::kSin] = {Sine, AngleUse::kArgument, SineDegrees, ::sinl, kTrigArgumentLimit, true};
  // CallAngle uses inDegrees without a null test, so a kArgument entry must supply it.
  t[tok::kCos] = {Cosine, AngleUse::kArgument, CosineDegrees};
  t[tok::kTan] = {Tangent, AngleUse::kArgument, TangentDegrees};
  t[tok::kCot] = {Cotangent, AngleUse::kArgument, CotangentDegrees};
  t[tok::kAsin] = {ArcSine, AngleUse::kResult};
  t[tok::kAcos] = {ArcCosine, AngleUse::kResult};
  t[tok::kAtan] = {::atanl, AngleUse::kResult, nullptr, nullptr, 0, true};
  t[tok::kAcot] = {ArcCotangent, AngleUse::kResult};
  t[tok::kSinh] = {HypSine};
  t[tok::kCosh] = {HypCosine};
  t[tok::kTanh] = {HypTangent};
  t[tok::kCoth] = {HypCotangent};
  t[tok::kAsinh] = {AreaSine};
  t[tok::kAcosh] = {AreaCosine};
  t[tok::kAtanh] = {AreaTangent};
  t[tok::kAcoth] = {AreaCotangent};
  t[tok::kLn] = {::logl, AngleUse::kNone, nullptr, nullptr, 0, true};
  t[tok::kExp] = {::expl, AngleUse::kNone, nullptr, nullptr, 0, true};
  t[tok::kLog] = {Log10};
  t[tok::kTen] = {Pow10};
  t[tok::kLgb] = {Log2};
  t[tok::kTwo] = {Pow2};
  return t;
}

constexpr std::array<UnaryFunction, 256> kUnaryFunctions = MakeUnaryFunctions();

}  // namespace

const UnaryFunction& UnaryFunctionOf(int code) {
  // The mask keeps the index within 0..255: code 256 wraps to entry 0.
  return kUnaryFunctions[static_cast<std::size_t>(code & 0xFF)];
}

}  // namespace pentro
