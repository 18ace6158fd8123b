// SPDX-License-Identifier: GPL-3.0-or-later
#include "linalg/LinStatusBlock.h"

#include "base/Exceptions.h"

namespace pentro {

namespace {

// Stores and restores the six linear-algebra objects as one sequential block. Writer and reader
// walk the same two tables, vectors before matrices, so reordering an entry here changes the
// layout of the block. The reader works on a private copy and hands it over only after the last
// value has been read.
constexpr LinObject kVectors[] = {LinObject::U, LinObject::V, LinObject::W};
constexpr LinObject kMatrices[] = {LinObject::A, LinObject::B, LinObject::C};

// Reads one size field; the first one read sets the common size the others must repeat.
int ReadSize(ByteReader& in, LinearAlgebra& loaded, bool first) {
  const std::int32_t n = in.I32();
  if (n < kMinCommonSize || n > kMaxObjectSize) throw Error(ErrorCode::IncompatibleStatusFile);
  if (first) {
    // Resizing also zeroes all six objects, so it must come before the first value is stored;
    // later sizes are only compared.
    loaded.SetAllSizes(n);
  } else if (n != loaded.CommonSize()) {
    throw Error(ErrorCode::IncompatibleStatusFile);
  }
  return n;
}

}  // namespace

void WriteLinearAlgebraBlock(ByteWriter& out, const LinearAlgebra& objects) {
  for (LinObject object : kVectors) {
    const TVector& v = objects.Vector(object);
    out.I32(v.Size());
    for (int i = 1; i <= v.Size(); ++i)
      out.Real(v.At(i));
  }
  for (LinObject object : kMatrices) {
    const TMatrix& m = objects.Matrix(object);
    out.I32(m.Size());
    for (int i = 1; i <= m.Size(); ++i)
      for (int j = 1; j <= m.Size(); ++j)
        out.Real(m.At(i, j));
  }
}

void ReadLinearAlgebraBlock(ByteReader& in, LinearAlgebra& objects) {
  // Starting from a copy carries over the polynomial vector, which the block lacks.
  LinearAlgebra loaded = objects;
  bool first = true;
  for (LinObject object : kVectors) {
    const int n = ReadSize(in, loaded, first);
    first = false;
    TVector& v = loaded.Vector(object);
    for (int i = 1; i <= n; ++i)
      v.At(i) = in.Real();
  }
  for (LinObject object : kMatrices) {
    const int n = ReadSize(in, loaded, first);
    TMatrix& m = loaded.Matrix(object);
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j)
        m.At(i, j) = in.Real();
  }
  objects = loaded;
}

}  // namespace pentro
