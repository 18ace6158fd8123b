// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

#include "base/Real80.h"
#include "linalg/Vector.h"

namespace pentro {

// A square matrix of order 0..16; element (i, j) is value number (i - 1) * n + j, row by row.
class TMatrix {
 public:
  // The order n.
  int Size() const { return size_; }

  // Element (i, j); error 64 "Illegal index value" unless 1 <= i, j <= Size().
  Real80 Get(int i, int j) const;
  // Sets element (i, j) to x; error 64 unless 1 <= i, j <= Size().
  void Set(int i, int j, Real80 x);

  // Element (i, j) without the index check, for loops over 1..Size().
  Real80 At(int i, int j) const { return values_[Offset(i, j)]; }
  Real80& At(int i, int j) { return values_[Offset(i, j)]; }

  // n > 0 makes n the order, 0 keeps it; then every value becomes 0. Error 62 outside 0..16.
  void SetObjectSize(int n);

  // Exchanges rows i and k.
  void SwapRows(int i, int k);

 private:
  unsigned Offset(int i, int j) const { return static_cast<unsigned>((i - 1) * size_ + (j - 1)); }

  std::int32_t size_ = 0;
  std::array<Real80, kMaxObjectSize * kMaxObjectSize> values_{};
};

}  // namespace pentro
