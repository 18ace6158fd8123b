// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "base/Real80.h"

namespace pentro {

// A dense m x n matrix of the least-squares problems, row by row.
struct LeastSquaresMatrix {
  int rows = 0;
  int columns = 0;
  std::vector<Real80> values;  // rows * columns, row-major

  Real80& At(int i, int j) { return values[static_cast<std::size_t>(i) * columns + j]; }
  Real80 At(int i, int j) const { return values[static_cast<std::size_t>(i) * columns + j]; }
};

// The c that minimises |A c - y| (rows >= columns): Householder QR of A with its columns
// scaled by powers of two, then refinement of the solution and its residual with defects summed
// in twice the working precision.
// Error 61 when A has lower rank than its column count, to working precision;
// ArithmeticFault on a floating-point failure.
std::vector<Real80> SolveLeastSquares(const LeastSquaresMatrix& a, const std::vector<Real80>& y);

}  // namespace pentro
