// SPDX-License-Identifier: GPL-3.0-or-later
#include "linalg/Vector.h"

#include "base/Exceptions.h"

namespace pentro {

Real80 TVector::Get(int i) const {
  if (i < 1 || i > size_) throw Error(ErrorCode::IllegalIndex);
  return At(i);
}

void TVector::Set(int i, Real80 x) {
  if (i < 1 || i > size_) throw Error(ErrorCode::IllegalIndex);
  At(i) = x;
}

void TVector::SetObjectSize(int n) {
  if (n < 0 || n > kMaxObjectSize) throw Error(ErrorCode::SizeMismatch);
  if (n > 0) size_ = n;
  // Storage beyond the size is cleared as well, so that no stale value survives a shrink.
  values_.fill(0.0L);
}

}  // namespace pentro
