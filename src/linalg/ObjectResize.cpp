// SPDX-License-Identifier: GPL-3.0-or-later
#include "linalg/ObjectResize.h"

#include "base/Exceptions.h"

namespace pentro {

namespace {

// Splits a change of size into a question and an action that share no state: the check only reads
// the objects, and the resize drops values without asking, so a caller that wants to warn must
// call the check first.
constexpr LinObject kVectors[] = {LinObject::U, LinObject::V, LinObject::W};
constexpr LinObject kMatrices[] = {LinObject::A, LinObject::B, LinObject::C};

// The missing value is a value the user entered, so it counts as filled; it is never compared.
bool IsFilled(Real80 x) {
  return IsNotFinite(x) || x != 0.0L;
}

}  // namespace

bool ResizeDropsValues(const LinearAlgebra& objects, int n) {
  for (LinObject object : kVectors) {
    const TVector& v = objects.Vector(object);
    // From size 5 to n = 3 this looks at elements 4 and 5; when n is not below the size the loop
    // is empty.
    for (int i = n + 1; i <= v.Size(); ++i)
      if (IsFilled(v.At(i))) return true;
  }
  for (LinObject object : kMatrices) {
    const TMatrix& m = objects.Matrix(object);
    for (int i = 1; i <= m.Size(); ++i)
      for (int j = 1; j <= m.Size(); ++j)
        if ((i > n || j > n) && IsFilled(m.At(i, j))) return true;
  }
  return false;
}

void ResizeKeepingValues(LinearAlgebra& objects, int n) {
  if (n < kMinCommonSize || n > kMaxObjectSize) throw Error(ErrorCode::SizeMismatch);
  // Resizing a vector zeroes its whole storage, even on a shrink, so the values are copied back
  // from here.
  const LinearAlgebra old = objects;
  objects.SetAllSizes(n);
  for (LinObject object : kVectors) {
    const TVector& from = old.Vector(object);
    TVector& to = objects.Vector(object);
    for (int i = 1; i <= n && i <= from.Size(); ++i)
      to.At(i) = from.At(i);
  }
  for (LinObject object : kMatrices) {
    const TMatrix& from = old.Matrix(object);
    TMatrix& to = objects.Matrix(object);
    // Both bounds matter: 4 to 6 copies the 4 by 4 block, 6 to 4 stops at index 4.
    for (int i = 1; i <= n && i <= from.Size(); ++i)
      for (int j = 1; j <= n && j <= from.Size(); ++j)
        to.At(i, j) = from.At(i, j);
  }
}

}  // namespace pentro
