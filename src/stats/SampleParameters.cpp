// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/SampleParameters.h"

#include <algorithm>
#include <cmath>

#include "base/Exceptions.h"
#include "numlib/FpFlags.h"

namespace pentro {

namespace {

// Fewest points for a variance.
constexpr int kMinPoints = 2;

// Sum of squared deviations from the mean, with the correction term that takes back the
// rounding of the mean: sum(d) is 0 in exact arithmetic, and subtracting sum(d)^2 / n removes
// most of what the rounded mean leaves in sum(d^2).
Real80 Variance(const TDataBuffer& buffer, bool ofY, Real80 mean) {
  const int n = buffer.Count();
  Real80 sum = 0;
  Real80 sumSq = 0;
  for (int i = 1; i <= n; ++i) {
    const Real80 d = (ofY ? buffer.Y(i) : buffer.X(i)) - mean;
    sum += d;
    sumSq += d * d;
  }
  // Still a rounding away from 0 for equal values: never below it.
  return std::max(Real80{0}, (sumSq - sum * sum / n) / (n - 1));
}

// The same for the products of the deviations of X and Y.
Real80 Covariance(const TDataBuffer& buffer, Real80 mx, Real80 my) {
  const int n = buffer.Count();
  Real80 sumX = 0;
  Real80 sumY = 0;
  Real80 sumXY = 0;
  for (int i = 1; i <= n; ++i) {
    const Real80 dx = buffer.X(i) - mx;
    const Real80 dy = buffer.Y(i) - my;
    sumX += dx;
    sumY += dy;
    sumXY += dx * dy;
  }
  return (sumXY - sumX * sumY / n) / (n - 1);
}

}  // namespace

SampleParameters ComputeParameters(TDataBuffer& buffer) {
  buffer.ComputeSums();
  const int n = buffer.Count();
  if (n < kMinPoints) throw Error(ErrorCode::NotEnoughData);

  // The extremes and means come from the points themselves, which ComputeSums has just found
  // good, rather than from sums that a status file may have brought in.
  SampleParameters p;
  p.xy = buffer.IsXY();
  p.nn = n;
  ClearFpFailures();
  Real80 sumX = 0;
  Real80 sumY = 0;
  p.x1 = p.x2 = buffer.X(1);
  if (p.xy) p.y1 = p.y2 = buffer.Y(1);
  for (int i = 1; i <= n; ++i) {
    const Real80 x = buffer.X(i);
    if (IsNotFinite(x) || (p.xy && IsNotFinite(buffer.Y(i)))) throw Error(ErrorCode::BadPoints);
    sumX += x;
    p.x1 = std::min(p.x1, x);
    p.x2 = std::max(p.x2, x);
    if (p.xy) {
      const Real80 y = buffer.Y(i);
      sumY += y;
      p.y1 = std::min(p.y1, y);
      p.y2 = std::max(p.y2, y);
    }
  }
  p.mx = sumX / n;
  p.vx = Variance(buffer, false, p.mx);
  p.sx = std::sqrt(p.vx);
  if (p.xy) {
    p.my = sumY / n;
    p.vy = Variance(buffer, true, p.my);
    p.sy = std::sqrt(p.vy);
    p.cv = Covariance(buffer, p.mx, p.my);
  }
  if (FpFailed()) {
    ClearFpFailures();
    throw ArithmeticFault();
  }
  return p;
}

void StoreParameters(const SampleParameters& p, const VariableStore& store) {
  const auto put = [&](StatVariable v, Real80 value) { store(static_cast<int>(v), value); };
  put(StatVariable::nn, p.nn);
  put(StatVariable::mx, p.mx);
  put(StatVariable::sx, p.sx);
  put(StatVariable::vx, p.vx);
  put(StatVariable::x1, p.x1);
  put(StatVariable::x2, p.x2);
  if (!p.xy) return;
  put(StatVariable::my, p.my);
  put(StatVariable::sy, p.sy);
  put(StatVariable::vy, p.vy);
  put(StatVariable::y1, p.y1);
  put(StatVariable::y2, p.y2);
  put(StatVariable::cv, p.cv);
}

}  // namespace pentro
