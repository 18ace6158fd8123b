// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "base/Real80.h"

namespace pentro {

// Bounds of |eta| that the uniform expansion of the incomplete gamma function tells apart, and
// the polynomials c_k(eta) it sums.
inline constexpr int kUniformEtaBuckets = 6;
inline constexpr int kUniformRows = 11;

// How many of the uniform expansion's polynomials a shape needs, and of what degree, for each
// bound of |eta|, with the shape's factors; remembered for the last shape, each bound filled when
// it is first needed (the values depend on the shape and the bound alone).
struct UniformGammaMemo {
  Real80 a = 0;
  Real80 inverseA = 0;      // 1/a
  Real80 inverseRootA = 0;  // 1/sqrt(2 pi a)
  std::uint8_t filled = 0;  // a bit per bound
  std::int8_t rows[kUniformEtaBuckets] = {};
  std::int8_t degree[kUniformEtaBuckets][kUniformRows] = {};
};

}  // namespace pentro
