// SPDX-License-Identifier: GPL-3.0-or-later
#include "linalg/Matrix.h"

#include <utility>

#include "base/Exceptions.h"

namespace pentro {

Real80 TMatrix::Get(int i, int j) const {
  if (i < 1 || i > size_ || j < 1 || j > size_) throw Error(ErrorCode::IllegalIndex);
  return At(i, j);
}

void TMatrix::Set(int i, int j, Real80 x) {
  if (i < 1 || i > size_ || j < 1 || j > size_) throw Error(ErrorCode::IllegalIndex);
  At(i, j) = x;
}

void TMatrix::SetObjectSize(int n) {
  if (n < 0 || n > kMaxObjectSize) throw Error(ErrorCode::SizeMismatch);
  if (n > 0) size_ = n;
  // Storage beyond the order is cleared as well, so that no stale value survives a shrink.
  values_.fill(0.0L);
}

void TMatrix::SwapRows(int i, int k) {
  for (int j = 1; j <= size_; ++j)
    std::swap(At(i, j), At(k, j));
}

}  // namespace pentro
