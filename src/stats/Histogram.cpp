// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/Histogram.h"

#include <cmath>

#include "base/Exceptions.h"
#include "numeric/NumericInput.h"
#include "numlib/FpFlags.h"

namespace pentro {

namespace {

// Find's bin count: NiceNumber(down, coarse, sqrt(n)) kept within 5 .. 50, as a table of the
// point counts at which it steps up.
struct BinStep {
  int points;
  int bins;
};
constexpr BinStep kBinSteps[] = {
    {2500, 50},
    {400, 20},
    {100, 10},
    {0, 5},
};

}  // namespace

THistogram BuildHistogram(const TDataBuffer& buffer, Real80 lower, Real80 upper, int bins) {
  if (!(lower < upper) || bins < kMinBins || bins > kMaxBins)
    throw Error(ErrorCode::WrongBinParameters);
  THistogram h;
  h.Lower = lower;
  h.Upper = upper;
  h.Bins = bins;
  h.Count.assign(static_cast<std::size_t>(bins), 0);
  ClearFpFailures();
  h.Width = (upper - lower) / bins;
  for (int i = 1; i <= buffer.Count(); ++i) {
    const Real80 x = buffer.X(i);
    if (IsNotFinite(x)) throw Error(ErrorCode::BadPoints);
    if (x < lower || x >= upper) continue;
    // A value just below the upper limit can round to the bin past the last one.
    const Real80 place = std::trunc((x - lower) / h.Width);
    const int bin = place >= bins ? bins : static_cast<int>(place) + 1;
    ++h.Count[static_cast<std::size_t>(bin - 1)];
  }
  if (FpFailed()) {
    ClearFpFailures();
    throw ArithmeticFault();
  }
  return h;
}

int RoundBins(Real80 value) {
  if (!(value >= kMinBins && value <= kMaxBins)) throw Error(ErrorCode::WrongBinParameters);
  return static_cast<int>(std::nearbyint(value));
}

HistogramProposal FindHistogramLimits(TDataBuffer& buffer) {
  buffer.ComputeSums();
  HistogramProposal p;
  if (buffer.Count() == 0) throw Error(ErrorCode::NotEnoughData);
  p.lower = p.upper = buffer.X(1);
  for (int i = 2; i <= buffer.Count(); ++i) {
    p.lower = std::fmin(p.lower, buffer.X(i));
    p.upper = std::fmax(p.upper, buffer.X(i));
  }
  for (const BinStep& step : kBinSteps) {
    if (buffer.Count() >= step.points) {
      p.bins = step.bins;
      break;
    }
  }
  return p;
}

}  // namespace pentro
