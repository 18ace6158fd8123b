// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "linalg/LinearAlgebra.h"

// Changing the common size of the six objects while keeping their values, as the object editor
// does.
namespace pentro {

// True when resizing to n would drop a value other than 0 (the missing value included): an
// element of u, v, w beyond n, or a row or column of a, b, c beyond n.
bool ResizeDropsValues(const LinearAlgebra& objects, int n);

// Resizes all six objects to n (2..16), keeping each value whose index is within n; the new
// elements are 0. Error 62 "Matrix/vector size mismatch" outside 2..16, nothing changed.
void ResizeKeepingValues(LinearAlgebra& objects, int n);

}  // namespace pentro
