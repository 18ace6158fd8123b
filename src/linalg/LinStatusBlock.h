// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Bytes.h"
#include "linalg/LinearAlgebra.h"

// The linear-algebra block of the status file: for u, v, w in turn a signed 32-bit size and
// size extended values; then for a, b, c in turn a signed 32-bit order and order * order
// extended values, row by row. The polynomial vector is not part of it.
namespace pentro {

// Appends the block of the six objects.
void WriteLinearAlgebraBlock(ByteWriter& out, const LinearAlgebra& objects);

// Reads the block into the six objects. Each size is checked before any of its values is read:
// all six must be one size of 2..16, else error 58 "Incompatible .PNV file". A block that ends
// early throws ShortRecord. On any failure the objects keep their values.
void ReadLinearAlgebraBlock(ByteReader& in, LinearAlgebra& objects);

}  // namespace pentro
