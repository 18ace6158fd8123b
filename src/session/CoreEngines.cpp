// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/CoreEngines.h"

#include "base/Exceptions.h"
#include "expr/TokenTable.h"
#include "special/Distributions.h"

namespace pentro {

namespace {

// A fetched value that is not finite (a bad point, a "?" read from a file) cannot take part in
// a computation; it is refused as a variable holding such a value would be.
Real80 Finite(Real80 x, int code) {
  if (IsNotFinite(x)) throw Token_Error(ErrorCode::IllegalValue, code, FixedTokenName(code));
  return x;
}

}  // namespace

// The data buffer of the program: X-Y points, 3200 of each series.
constexpr int kDataPointsPerSeries = 3200;

CoreEngines::CoreEngines() {
  data_.AllocateBuffer(BufferMode::XY, kDataPointsPerSeries);
}

Real80 CoreEngines::Special(int code, Real80 a, Real80 b, Real80 c) {
  switch (code) {
    case tok::kGam:
      return special_.Gamma(a);
    case tok::kLgm:
      return special_.LnGamma(a);
    case tok::kBet:
      return special_.Beta(a, b);
    case tok::kCom:
      return special_.Combinations(a, b);
    case tok::kFactorial:
      return special_.Factorial(a);
    default:
      break;
  }
  if (code >= tok::kFirstDistribution && code <= tok::kLastDistribution)
    return Distribution(special_, code, a, b, c);
  return FunctionEngines::Special(code, a, b, c);
}

DirectSpecial CoreEngines::DirectSpecialOf(int code) {
  // The distribution functions, as Special computes them.
  return {DistributionEntryOf(code), &special_};
}

Real80 CoreEngines::Random(int code, Real80 a, Real80 b) {
  if (code == tok::kRan) return random_.Ran(a);
  if (code == tok::kRgau) return random_.Gauss(a, b);
  if (code == tok::kRpoi) return random_.Poisson(a);
  return FunctionEngines::Random(code, a, b);
}

Real80 CoreEngines::Fetch(int code, Real80 a, Real80 b) {
  if (code == tok::kFetchX) return Finite(data_.FetchX(a), code);
  if (code == tok::kFetchY) return Finite(data_.FetchY(a), code);
  // The objects a, b, c, u, v, w are numbered 1..6 in the order of the codes 61..66.
  const auto object = static_cast<LinObject>(code - (tok::kFetchA - 1));
  if (code >= tok::kFetchA && code <= tok::kFetchC)
    return Finite(linear_.FetchMatrixElement(object, a, b), code);
  if (code >= tok::kFetchU && code <= tok::kFetchW)
    return Finite(linear_.FetchVectorElement(object, a), code);
  return FunctionEngines::Fetch(code, a, b);
}

Real80 CoreEngines::Poly(Real80 x) {
  return linear_.Poly(x);
}

}  // namespace pentro
