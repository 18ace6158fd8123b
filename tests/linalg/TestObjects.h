// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <initializer_list>

#include "linalg/Matrix.h"
#include "linalg/Vector.h"

namespace pentro::testing {

// A matrix from its rows.
inline TMatrix MatrixOf(std::initializer_list<std::initializer_list<Real80>> rows) {
  TMatrix m;
  m.SetObjectSize(static_cast<int>(rows.size()));
  int i = 0;
  for (const auto& row : rows) {
    ++i;
    int j = 0;
    for (Real80 x : row)
      m.Set(i, ++j, x);
  }
  return m;
}

// A vector from its elements.
inline TVector VectorOf(std::initializer_list<Real80> values) {
  TVector v;
  v.SetObjectSize(static_cast<int>(values.size()));
  int i = 0;
  for (Real80 x : values)
    v.Set(++i, x);
  return v;
}

// The integers -9..9 of a small linear congruential generator (the one make_reference.py uses).
class TestEntries {
 public:
  explicit TestEntries(std::uint64_t seed) : state_(seed) {}
  Real80 Next() {
    state_ = (state_ * 1103515245u + 12345u) % (std::uint64_t{1} << 31);
    return static_cast<Real80>(static_cast<int>((state_ >> 16) % 19) - 9);
  }

 private:
  std::uint64_t state_;
};

// The matrix of order n from the generator, row by row.
inline TMatrix TestMatrix(std::uint64_t seed, int n) {
  TestEntries entries(seed);
  TMatrix m;
  m.SetObjectSize(n);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      m.At(i, j) = entries.Next();
  return m;
}

// The vector of size n from the generator.
inline TVector TestVector(std::uint64_t seed, int n) {
  TestEntries entries(seed);
  TVector v;
  v.SetObjectSize(n);
  for (int i = 1; i <= n; ++i)
    v.At(i) = entries.Next();
  return v;
}

}  // namespace pentro::testing
