// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Real80.h"
#include "linalg/Matrix.h"
#include "linalg/Vector.h"

// Arithmetic on matrices and vectors. Each operation computes a whole new object from its
// operands, so a result may be stored over one of them. Operands that meet must have the same
// size (error 62 "Matrix/vector size mismatch"); an operand value that is not finite gives
// error 17 "Illegal value in "@""; a floating-point failure (overflow, invalid operation) gives
// error 1 "Arithmetic error in "@"".
namespace pentro {

// Element-by-element sum and difference.
TMatrix Add(const TMatrix& a, const TMatrix& b);
TVector Add(const TVector& x, const TVector& y);
TMatrix Subtract(const TMatrix& a, const TMatrix& b);
TVector Subtract(const TVector& x, const TVector& y);

// Every element times s.
TMatrix Scale(const TMatrix& a, Real80 s);
TVector Scale(const TVector& x, Real80 s);

// C(i, j) = sum over k of A(i, k) * B(k, j).
TMatrix MatrixProduct(const TMatrix& a, const TMatrix& b);
// y(i) = sum over k of A(i, k) * x(k).
TVector MatrixTimesVector(const TMatrix& a, const TVector& x);
// y(j) = sum over k of x(k) * A(k, j).
TVector VectorTimesMatrix(const TVector& x, const TMatrix& a);
// M(i, j) = x(i) * y(j).
TMatrix OuterProduct(const TVector& x, const TVector& y);
// Sum over k of x(k) * y(k).
Real80 DotProduct(const TVector& x, const TVector& y);
// The cross product; error 63 "Size not 3 in cross-product" unless both sizes are 3.
TVector CrossProduct(const TVector& x, const TVector& y);

// A(j, i).
TMatrix Transpose(const TMatrix& a);
// The determinant by LU decomposition; 0 for a matrix with a row of zeros.
Real80 Determinant(const TMatrix& a);
// The inverse by LU decomposition; error 61 "Singular matrix" for a matrix with a row of zeros.
TMatrix Inverse(const TMatrix& a);
// The x with A * x = b; error 62 when the sizes differ, error 61 for a matrix with a row of zeros.
TVector Solve(const TMatrix& a, const TVector& b);

// c1 + c2 * x + ... + cn * x^(n-1) by Horner's rule; error 60 "Undefined polynomial
// coefficients" for an empty vector. A floating-point failure (or a coefficient that is not
// finite) throws ArithmeticFault, which the evaluator reports with the name of the function.
Real80 PolyValue(const TVector& coefficients, Real80 x);

}  // namespace pentro
