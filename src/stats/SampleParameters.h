// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "base/Real80.h"
#include "stats/DataBuffer.h"

namespace pentro {

// Token codes of the statistical variables nn .. cv and of the regression coefficients a0 .. a9.
inline constexpr int kFirstStatVariable = 167;
inline constexpr int kFirstCoefficient = 179;
inline constexpr int kLastCoefficient = 188;

// The statistical variables in order of their token codes, from 167.
enum class StatVariable : int {
  nn = 167,
  mx = 168,
  sx = 169,
  vx = 170,
  x1 = 171,
  x2 = 172,
  my = 173,
  sy = 174,
  vy = 175,
  y1 = 176,
  y2 = 177,
  cv = 178,
};

// Their names, in the same order.
inline constexpr std::array<std::string_view, 12> kStatVariableNames = {
    "nn", "mx", "sx", "vx", "x1", "x2", "my", "sy", "vy", "y1", "y2", "cv",
};

// Stores a value into the calculator variable with the given token code.
using VariableStore = std::function<void(int code, Real80 value)>;

// The sample parameters of the buffer's points; the Y values are meaningful only when xy is set.
struct SampleParameters {
  bool xy = false;
  Real80 nn = 0;  // number of points
  Real80 mx = 0;  // mean of X
  Real80 sx = 0;  // standard deviation of X
  Real80 vx = 0;  // variance of X
  Real80 x1 = 0;  // smallest X
  Real80 x2 = 0;  // largest X
  Real80 my = 0;
  Real80 sy = 0;
  Real80 vy = 0;
  Real80 y1 = 0;
  Real80 y2 = 0;
  Real80 cv = 0;  // covariance of X and Y
};

// The sample parameters of the points (ComputeSums first): Error 36 for a bad point, Error 34
// for fewer than two points. Variances are taken about the mean and are never negative.
SampleParameters ComputeParameters(TDataBuffer& buffer);

// Reports each parameter that is defined with its token code: nn .. x2, and my .. cv in X-Y
// mode. The caller first makes all of nn .. a9 undefined.
void StoreParameters(const SampleParameters& params, const VariableStore& store);

}  // namespace pentro
