// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "linalg/Matrix.h"
#include "linalg/Vector.h"

// LU decomposition by Crout's method with implicit partial pivoting, and the substitution that
// solves a system with it.
namespace pentro {

// The row exchanges and the outcome of a decomposition.
struct LuPivots {
  std::array<int, kMaxObjectSize> permutation{};  // entry j - 1: the pivot row of step j
  bool oddParity = false;                         // an odd number of row exchanges
  bool singular = false;                          // a row of zeros was found
};

// Pivots smaller than this in magnitude are replaced by it (with their sign), so a nearly
// singular matrix gives very large results rather than a division by zero.
inline constexpr Real80 kTinyPivot = 1.0E-20L;

// Decomposes a in place: L (unit diagonal) below the diagonal, U on and above it. Only a row of
// zeros makes the matrix singular; the decomposition then stops and a is left partly changed.
LuPivots LuDecompose(TMatrix& a);

// Solves lu * x = b in place on b (of the decomposition's order), lu and pivots from LuDecompose.
void LuBackSubstitute(const TMatrix& lu, const LuPivots& pivots, TVector& b);

}  // namespace pentro
