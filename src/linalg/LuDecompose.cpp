// SPDX-License-Identifier: GPL-3.0-or-later
#include "linalg/LuDecompose.h"

#include <cmath>

namespace pentro {

LuPivots LuDecompose(TMatrix& a) {
  const int n = a.Size();
  LuPivots pivots;
  std::array<Real80, kMaxObjectSize + 1> scale{};

  for (int i = 1; i <= n; ++i) {
    Real80 big = 0.0L;
    for (int j = 1; j <= n; ++j)
      big = std::fmax(big, std::fabs(a.At(i, j)));
    if (big == 0.0L) {
      pivots.singular = true;
      return pivots;
    }
    scale[i] = 1.0L / big;
  }

  for (int j = 1; j <= n; ++j) {
    for (int i = 1; i < j; ++i) {
      Real80 sum = a.At(i, j);
      for (int k = 1; k < i; ++k)
        sum -= a.At(i, k) * a.At(k, j);
      a.At(i, j) = sum;
    }
    Real80 big = 0.0L;
    int pivot = j;
    for (int i = j; i <= n; ++i) {
      Real80 sum = a.At(i, j);
      for (int k = 1; k < j; ++k)
        sum -= a.At(i, k) * a.At(k, j);
      a.At(i, j) = sum;
      // ">=": of rows with the same measure the later one becomes the pivot.
      const Real80 measure = scale[i] * std::fabs(sum);
      if (measure >= big) {
        big = measure;
        pivot = i;
      }
    }
    if (pivot != j) {
      a.SwapRows(pivot, j);
      pivots.oddParity = !pivots.oddParity;
      scale[pivot] = scale[j];
    }
    pivots.permutation[j - 1] = pivot;
    // A zero pivot (of either sign) becomes +kTinyPivot.
    if (std::fabs(a.At(j, j)) < kTinyPivot)
      a.At(j, j) = a.At(j, j) < 0.0L ? -kTinyPivot : kTinyPivot;
    for (int i = j + 1; i <= n; ++i)
      a.At(i, j) /= a.At(j, j);
  }
  return pivots;
}

void LuBackSubstitute(const TMatrix& lu, const LuPivots& pivots, TVector& b) {
  const int n = lu.Size();
  // Forward: ii is the first row with a non-zero entry, so leading zeros of b cost nothing.
  int ii = 0;
  for (int i = 1; i <= n; ++i) {
    const int p = pivots.permutation[i - 1];
    Real80 sum = b.At(p);
    b.At(p) = b.At(i);
    if (ii != 0) {
      for (int j = ii; j < i; ++j)
        sum -= lu.At(i, j) * b.At(j);
    } else if (sum != 0.0L) {
      ii = i;
    }
    b.At(i) = sum;
  }
  for (int i = n; i >= 1; --i) {
    Real80 sum = b.At(i);
    for (int j = i + 1; j <= n; ++j)
      sum -= lu.At(i, j) * b.At(j);
    b.At(i) = sum / lu.At(i, i);
  }
}

}  // namespace pentro
