// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <span>

#include "base/Real80.h"
#include "linalg/LinOperation.h"
#include "linalg/Matrix.h"
#include "linalg/ScalarVariables.h"
#include "linalg/Vector.h"

namespace pentro {

// Smallest common size the panel offers, and the size at start-up.
inline constexpr int kMinCommonSize = 2;
inline constexpr int kStartCommonSize = 3;

// The linear-algebra objects: matrices a, b, c and vectors u, v, w of one common size, and the
// polynomial coefficient vector that "poly" evaluates.
class LinearAlgebra {
 public:
  // Six objects of size 3 with zeros; an empty polynomial vector.
  LinearAlgebra();

  // The size all six objects share.
  int CommonSize() const { return vectors_[0].Size(); }
  // Resizes all six objects to n (2..16) and sets all their values to 0; error 62 outside 2..16.
  void SetAllSizes(int n);
  // Sets all values of the six objects to 0 and keeps the size.
  void ClearValues();

  // Matrix a, b or c; error 65 "Matrix/vector type mismatch" for another object.
  TMatrix& Matrix(LinObject object);
  const TMatrix& Matrix(LinObject object) const;
  // Vector u, v or w; error 65 for another object.
  TVector& Vector(LinObject object);
  const TVector& Vector(LinObject object) const;

  // The coefficients of x^0, x^1, ... of the polynomial of "poly".
  const TVector& PolynomialVector() const { return polynomial_; }
  // Makes the coefficients the polynomial vector; with none it keeps its size and becomes zeros.
  // Error 62 for more than 16.
  void SetPolynomial(std::span<const Real80> coefficients);

  // The fetch "a#", "b#", "c#": element (ElementIndex(n, row), ElementIndex(n, column)) of the
  // matrix; Arg_Exception for an index out of range.
  Real80 FetchMatrixElement(LinObject matrix, Real80 row, Real80 column) const;
  // The fetch "u#", "v#", "w#": element ElementIndex(n, index) of the vector; Arg_Exception out
  // of range.
  Real80 FetchVectorElement(LinObject vector, Real80 index) const;
  // The fetch "poly": PolyValue of the polynomial vector at x (error 60 while it is empty).
  Real80 Poly(Real80 x) const;

  // Carries out a complete record: the result object or variable receives the value computed
  // from the operands. A record that does not fit together (a state other than complete, a
  // result of the wrong kind, an object or variable that does not exist) gives error 65. An
  // operand holding a value that is not finite gives error 17 naming it. On any error the
  // result keeps its value.
  void ExecuteOperation(const TLinOperation& op, ScalarVariables& scalars);

 private:
  std::array<TVector, 3> vectors_;   // u, v, w
  std::array<TMatrix, 3> matrices_;  // a, b, c
  TVector polynomial_;
};

}  // namespace pentro
