// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/RangeHelpers.h"

#include <cmath>
#include <span>

#include "base/Exceptions.h"
#include "numlib/Elementary.h"

namespace pentro {

namespace {

constexpr Real80 kNiceTable[] = {12, 10, 8, 6, 5, 4, 3, 2.5L, 2, 1.5L, 1.2L, 1, 0.8L};
constexpr Real80 kCoarseTable[] = {10, 5, 2, 1, 0.8L};
// A millionth of the mantissa counts as equal.
constexpr Real80 kUpFactor = 1.000001L;
constexpr Real80 kDownFactor = 0.999999L;

// A logarithmic range whose limits are at least this far apart (as a ratio) is rounded coarsely
// and outward.
constexpr Real80 kWideLogRatio = 0.099L;

// Samples of FindFunctionRange besides the two limits: one in each of this many parts.
constexpr int kRangeParts = 51;
// Samples beyond this magnitude are left out.
constexpr Real80 kRangeLimit = 1.0E1000L;

}  // namespace

Real80 NiceNumber(bool up, bool coarse, Real80 x) {
  if (x == 0) return 0;
  Real80 m = 0;
  Real80 s = 1;
  DecimalSplit(std::fabs(x), m, s);
  const std::span<const Real80> table =
      coarse ? std::span<const Real80>(kCoarseTable) : std::span<const Real80>(kNiceTable);
  const Real80 f = up ? kUpFactor : kDownFactor;
  std::size_t i = 0;
  // The last candidate, 0.8, lies below every mantissa.
  while (i + 1 < table.size() && !(table[i] * f < m))
    ++i;
  const Real80 c = up && i > 0 ? table[i - 1] : table[i];
  return CopySign(c * s, x);
}

void RoundRange(Real80& lo, Real80& hi, bool log) {
  if (log && hi > 0 && lo / hi <= kWideLogRatio) {
    hi = NiceNumber(true, true, hi);
    lo = NiceNumber(false, true, lo);
    return;
  }
  const Real80 oldLo = lo;
  if (std::fabs(lo) > std::fabs(hi)) {
    lo = NiceNumber(true, false, lo);
    hi = lo + NiceNumber(true, false, hi - lo);
  } else {
    hi = NiceNumber(true, false, hi);
    lo = hi - NiceNumber(true, false, hi - lo);
  }
  // Rounding the span up can carry the lower limit of a logarithmic axis to 0 or below
  // (1.1 .. 10.5 would give 0 .. 12); the round number below the old limit keeps it positive.
  if (log && !(lo > 0) && oldLo > 0) lo = NiceNumber(false, false, oldLo);
}

FunctionRange FindFunctionRange(const RealFunction& f, bool log, Real80 lo, Real80 hi,
                                const UniformDraw& uniform, const PollCallback& progress) {
  if (log && !(lo > 0 && hi > 0)) throw Error(ErrorCode::NonPositiveLogLimits);
  const Real80 a = log ? std::log(lo) : lo;
  const Real80 b = log ? std::log(hi) : hi;
  const Real80 part = (b - a) / kRangeParts;
  FunctionRange range;
  range.min = kRangeLimit;
  range.max = -kRangeLimit;
  auto sample = [&](Real80 u) {
    if (progress) progress();
    Real80 y = 0;
    try {
      y = f(log ? std::exp(u) : u);
    } catch (const BaseException&) {
      return;
    } catch (const ArithmeticFault&) {
      return;
    }
    if (!(std::fabs(y) <= kRangeLimit)) return;
    range.found = true;
    range.min = std::fmin(range.min, y);
    range.max = std::fmax(range.max, y);
  };
  sample(a);
  sample(b);
  for (int i = 1; i <= kRangeParts; ++i)
    sample(a + part * (uniform() + i - 1));
  return range;
}

}  // namespace pentro
