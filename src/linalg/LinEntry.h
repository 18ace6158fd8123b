// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "linalg/LinOperation.h"

// How the operation record is built from the clicks and keys of the linear-algebra panel (and
// the words of the terminal's matrix commands): which controls each state allows and where each
// entry goes.
namespace pentro {

// The controls of the panel that the state of the record enables.
enum class LinControl {
  Matrices,      // a, b, c
  Vectors,       // u, v, w
  Variables,     // a scalar operand
  AddSubtract,   // + and -
  Product,       // the product
  DotProduct,    // the dot product
  CrossProduct,  // the cross product (only at common size 3)
  Solve,         // the linear system
  Result,        // "=": the result
  Unary,         // det, trn, inv
};

// The record being built, one entry at a time.
class LinOperationEntry {
 public:
  const TLinOperation& Operation() const { return op_; }
  LinState State() const { return OperationState(op_); }
  // The text of the operation line.
  std::string Text() const { return OperationText(op_); }

  // Whether the control may be used now; the cross product in addition only at size 3.
  bool Enabled(LinControl control, int commonSize) const;
  // The kind of result that "=" offers now (matrix, vector, scalar), or None.
  OperandKind ResultOffered() const;

  // An object button: into the result slot while a matrix or vector result is missing, else
  // into the left slot when that is empty, else into the right slot once an operation is set.
  void EnterObject(LinObject object);
  // A variable (token code) as scalar operand: into the result slot while a scalar result is
  // missing, else into the left slot when that is empty, else into the right slot.
  void EnterVariable(int code);
  // An operator or det, trn, inv.
  void EnterOperation(LinOp operation);
  // A choice offered by "=": always into the result slot; false (nothing changes) when "="
  // offers no result of that kind now.
  bool EnterResult(const LinOperand& result);
  // Removes the last entry: the result, else the right operand, else the left operand of an
  // assignment or a det, trn, inv, else the operation.
  void Backspace();
  // Empties the record.
  void Clear() { op_ = TLinOperation{}; }

 private:
  // Each entry starts a new record once the last one is complete.
  void StartOverWhenComplete();

  TLinOperation op_;
};

}  // namespace pentro
