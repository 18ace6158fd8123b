// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

#include "base/Real80.h"

namespace pentro {

// Largest size of a matrix or vector.
inline constexpr int kMaxObjectSize = 16;

// A vector of 0..16 extended values; element i (1-based) is value number i.
class TVector {
 public:
  // The number of elements.
  int Size() const { return size_; }

  // Element i; error 64 "Illegal index value" unless 1 <= i <= Size().
  Real80 Get(int i) const;
  // Sets element i to x; error 64 unless 1 <= i <= Size().
  void Set(int i, Real80 x);

  // Element i without the index check, for loops over 1..Size().
  Real80 At(int i) const { return values_[static_cast<unsigned>(i - 1)]; }
  Real80& At(int i) { return values_[static_cast<unsigned>(i - 1)]; }

  // n > 0 makes n the size, 0 keeps it; then every value becomes 0. Error 62 outside 0..16.
  void SetObjectSize(int n);

 private:
  std::int32_t size_ = 0;
  std::array<Real80, kMaxObjectSize> values_{};
};

}  // namespace pentro
