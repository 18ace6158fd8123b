// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "base/Real80.h"
#include "stats/DataBuffer.h"

namespace pentro {

// The counts of the X values in equal bins between two limits.
struct THistogram {
  Real80 Lower = 0;
  Real80 Upper = 0;
  int Bins = 0;
  Real80 Width = 0;                  // (Upper - Lower) / Bins
  std::vector<std::uint16_t> Count;  // Count[k - 1]: values in bin k
};

// Counts the X values of the buffer: bin k holds Lower + (k - 1) Width <= x < Lower + k Width;
// values below Lower or at or above Upper are not counted. Error 39 unless lower < upper and
// 2 <= bins <= 50; Error 36 for a bad value.
THistogram BuildHistogram(const TDataBuffer& buffer, Real80 lower, Real80 upper, int bins);

// The number of bins from the dialog's value (already checked to lie in 2 .. 50): rounded to
// the nearest whole number, ties to even.
int RoundBins(Real80 value);

// What Find proposes for a histogram of the buffer.
struct HistogramProposal {
  Real80 lower = 0;  // the smallest X
  Real80 upper = 0;  // the largest X
  int bins = 0;      // 5 below 100 points, 10 from 100, 20 from 400, 50 from 2500
};

// The Find proposal (ComputeSums first, so Error 36 for bad points).
HistogramProposal FindHistogramLimits(TDataBuffer& buffer);

}  // namespace pentro
