// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/GraphTicks.h"

#include <cmath>

#include "numlib/Elementary.h"
#include "numlib/NumberText.h"

namespace pentro {

namespace {

// A tick may lie this far beyond a limit, as a fraction of the range, and still be made.
constexpr Real80 kRangeWidening = 1.000001L;
// Ticks nearer 0 than this fraction of the larger limit's magnitude are 0.
constexpr Real80 kZeroSnap = 0.001L;
// Candidates of a linear axis.
constexpr int kLinearCandidates = 12;
// More decades than a finite range can give; bounds the loop on absurd limits.
constexpr int kMaxDecadeSteps = 64;
// Digits of a tick label.
constexpr int kLabelDigits = 12;

// The factors within a decade of a logarithmic axis, each ticked while the range spans at most
// its limit in decades.
struct DecadeFactor {
  Real80 factor;
  Real80 rangeLimit;
};
constexpr DecadeFactor kDecadeFactors[] = {
    {1.2L, 0.6L}, {1.5L, 0.7L}, {2, 2.9L}, {2.5L, 0.6L}, {3, 1.1L}, {4, 1.1L},
    {5, 2.9L},    {6, 1.1L},    {7, 1.1L}, {8, 1.1L},    {9, 1.1L},
};

// Collects the candidates that lie within the widened range.
class TickFilter {
 public:
  TickFilter(Real80 lo, Real80 hi)
      : lo_(lo),
        hi_(hi),
        reach_(kRangeWidening * (hi - lo)),
        zero_(kZeroSnap * std::fmax(std::fabs(lo), std::fabs(hi))) {}

  void Offer(Real80 t) {
    if (!(std::fabs(t - lo_) < reach_ && std::fabs(t - hi_) < reach_)) return;
    if (ticks_.size() >= static_cast<std::size_t>(kMaxTicks)) return;
    ticks_.push_back(std::fabs(t) < zero_ ? 0 : t);
  }

  std::vector<Real80> Take() { return std::move(ticks_); }

 private:
  Real80 lo_;
  Real80 hi_;
  Real80 reach_;
  Real80 zero_;
  std::vector<Real80> ticks_;
};

void LinearTicks(Real80 lo, Real80 hi, Real80 density, TickFilter& filter) {
  Real80 m = 0;
  Real80 s = 1;
  DecimalSplit((hi - lo) * density, m, s);
  const Real80 step = m < 2 ? 0.2L * s : m < 5 ? 0.5L * s : s;
  Real80 t = step * std::nearbyint(lo / step);
  for (int i = 0; i < kLinearCandidates; ++i) {
    filter.Offer(t);
    t += step;
  }
}

void LogTicks(Real80 lo, Real80 hi, TickFilter& filter) {
  const Real80 range = hi - lo;
  const Real80 eLo = std::floor(lo);
  const Real80 eHi = std::floor(hi);
  Real80 step = std::floor((eHi - eLo) / 10) + 1;
  if (step > 4 && std::fmod(step, 2) == 1) step += 1;
  Real80 e = eLo;
  for (int n = 0; e <= eHi && n < kMaxDecadeSteps; e += step, ++n) {
    filter.Offer(e);
    for (const DecadeFactor& f : kDecadeFactors)
      if (f.rangeLimit >= range) filter.Offer(e + Log10(f.factor));
  }
  // The first decade past the upper limit, which the filter keeps only when the limit lies
  // within rounding below it (log10 of 1000 may come out a hair below 3).
  filter.Offer(e);
}

}  // namespace

std::vector<Real80> MakeTicks(bool log, Real80 lo, Real80 hi, Real80 density) {
  TickFilter filter(lo, hi);
  if (log)
    LogTicks(lo, hi, filter);
  else
    LinearTicks(lo, hi, density, filter);
  return filter.Take();
}

std::string TickLabel(bool log, Real80 v) {
  std::string text = CompactText(log ? Pow10(v) : v, kLabelDigits);
  if (text.size() > static_cast<std::size_t>(kMaxLabelLength)) text.resize(kMaxLabelLength);
  return text;
}

}  // namespace pentro
