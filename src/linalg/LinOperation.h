// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

// The operation record that the linear-algebra panel builds from button clicks, its state and
// its text.
namespace pentro {

// What an operand slot holds.
enum class OperandKind : std::uint8_t {
  None = 0,
  Matrix = 1,
  Vector = 2,
  Scalar = 3,
};

// The six user objects by number.
enum class LinObject : std::uint8_t {
  A = 1,
  B = 2,
  C = 3,
  U = 4,
  V = 5,
  W = 6,
};

// The operation codes.
enum class LinOp : std::uint8_t {
  Assign = 0,
  Determinant = 1,
  Transpose = 2,
  Inverse = 3,
  Add = 4,
  Subtract = 5,
  Product = 6,
  DotProduct = 7,
  CrossProduct = 8,
  Solve = 9,
};

// Number of operation codes.
inline constexpr int kLinOpCount = 10;

// The states of a record while it is being built.
enum class LinState : std::uint8_t {
  Empty = 0,
  MatrixAlone = 1,       // an operator or "=" may follow
  VectorAlone = 2,       // an operator or "=" may follow
  ScalarAlone = 3,       // an operator or "=" may follow
  MatrixMustFollow = 4,  // a matrix operand must follow
  VectorMustFollow = 5,  // a vector operand must follow
  ScalarMustFollow = 6,  // a scalar operand must follow
  AnyMayFollow = 7,      // a matrix, a vector or a scalar may follow
  MatrixResult = 8,      // only the result, a matrix, remains
  VectorResult = 9,      // only the result, a vector, remains
  ScalarResult = 10,     // only the result, a scalar, remains
  Complete = 11,
  Invalid = 12,
};

// One operand: its kind, and the variable (token code 143..166) of a scalar or the object of a
// matrix or vector.
struct LinOperand {
  OperandKind kind = OperandKind::None;
  std::uint8_t variable = 0;
  LinObject object = LinObject{0};
};

// The 10-byte operation record: left operand, right operand, result, operation.
struct TLinOperation {
  LinOperand left;
  LinOperand right;
  LinOperand result;
  LinOp operation = LinOp::Assign;
};
static_assert(sizeof(TLinOperation) == 10);

// Token code of the temporary variable t, and the first and last letter variables.
inline constexpr int kScalarT = 143;
inline constexpr int kFirstLetterVariable = 144;
inline constexpr int kLastLetterVariable = 166;

// True for the variables a scalar operand may name: t and A..Z without E, O and T.
bool IsScalarVariable(int code);
// The name of a scalar variable ("t", "A" ... "Z"); empty for any other code.
std::string ScalarName(int code);
// The letter of an object ("a" ... "w"); empty for a number outside 1..6.
std::string ObjectLetter(LinObject object);

// Complete (11) when a result is set, otherwise the state of (left kind, right kind, operation).
LinState OperationState(const TLinOperation& op);
// The line the panel shows for the record, e.g. "a + b = c" or "det a = D"; empty when empty.
// Product, dot product and solve are written with the panel font's characters 80, 7F and 82 (hex).
std::string OperationText(const TLinOperation& op);

}  // namespace pentro
