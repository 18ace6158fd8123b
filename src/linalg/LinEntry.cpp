// SPDX-License-Identifier: GPL-3.0-or-later
#include "linalg/LinEntry.h"

#include <cstdint>

namespace pentro {

namespace {

// The controls each state enables, as two bytes: bit 0 variables, 1 matrices, 2 vectors, 3 add
// and subtract, 4 product, 5 dot product, 6 cross product, 7 det/trn/inv; in the second byte
// bit 0 solve and bit 1 "=". Indexed by the state code.
constexpr std::uint16_t kEnableMask[] = {
    0x0087,  // 0 empty
    0x0318,  // 1 matrix alone
    0x0278,  // 2 vector alone
    0x0218,  // 3 scalar alone
    0x0002,  // 4 a matrix must follow
    0x0004,  // 5 a vector must follow
    0x0001,  // 6 a scalar must follow
    0x0007,  // 7 any operand may follow
    0x0200,  // 8 result missing (matrix)
    0x0200,  // 9 result missing (vector)
    0x0200,  // 10 result missing (scalar)
    0x0087,  // 11 complete
    0x0000,  // 12 invalid
};

int MaskBit(LinControl control) {
  switch (control) {
    case LinControl::Variables:
      return 0;
    case LinControl::Matrices:
      return 1;
    case LinControl::Vectors:
      return 2;
    case LinControl::AddSubtract:
      return 3;
    case LinControl::Product:
      return 4;
    case LinControl::DotProduct:
      return 5;
    case LinControl::CrossProduct:
      return 6;
    case LinControl::Unary:
      return 7;
    case LinControl::Solve:
      return 8;
    case LinControl::Result:
      return 9;
  }
  return 0;
}

OperandKind KindOf(LinObject object) {
  return static_cast<int>(object) >= static_cast<int>(LinObject::U) ? OperandKind::Vector
                                                                    : OperandKind::Matrix;
}

}  // namespace

bool LinOperationEntry::Enabled(LinControl control, int commonSize) const {
  const auto state = static_cast<std::size_t>(State());
  if (state >= std::size(kEnableMask)) return false;
  if (control == LinControl::CrossProduct && commonSize != 3) return false;
  return ((kEnableMask[state] >> MaskBit(control)) & 1U) != 0;
}

OperandKind LinOperationEntry::ResultOffered() const {
  switch (State()) {
    case LinState::MatrixAlone:
    case LinState::MatrixResult:
      return OperandKind::Matrix;
    case LinState::VectorAlone:
    case LinState::VectorResult:
      return OperandKind::Vector;
    case LinState::ScalarAlone:
    case LinState::ScalarResult:
      return OperandKind::Scalar;
    default:
      return OperandKind::None;
  }
}

void LinOperationEntry::StartOverWhenComplete() {
  if (State() == LinState::Complete) Clear();
}

void LinOperationEntry::EnterObject(LinObject object) {
  StartOverWhenComplete();
  const LinOperand operand{KindOf(object), 0, object};
  const LinState state = State();
  if (state == LinState::MatrixResult || state == LinState::VectorResult)
    op_.result = operand;
  else if (op_.left.kind == OperandKind::None)
    op_.left = operand;
  else if (op_.operation != LinOp::Assign)
    op_.right = operand;
  else
    op_.result = operand;
}

void LinOperationEntry::EnterVariable(int code) {
  StartOverWhenComplete();
  const LinOperand operand{OperandKind::Scalar, static_cast<std::uint8_t>(code), LinObject{0}};
  if (State() == LinState::ScalarResult)
    op_.result = operand;
  else if (op_.left.kind == OperandKind::None)
    op_.left = operand;
  else
    op_.right = operand;
}

void LinOperationEntry::EnterOperation(LinOp operation) {
  StartOverWhenComplete();
  op_.operation = operation;
}

bool LinOperationEntry::EnterResult(const LinOperand& result) {
  const OperandKind offered = ResultOffered();
  if (offered == OperandKind::None || result.kind != offered) return false;
  op_.result = result;
  return true;
}

void LinOperationEntry::Backspace() {
  if (op_.result.kind != OperandKind::None)
    op_.result = LinOperand{};
  else if (op_.right.kind != OperandKind::None)
    op_.right = LinOperand{};
  else if (static_cast<int>(op_.operation) < static_cast<int>(LinOp::Add) &&
           op_.left.kind != OperandKind::None)
    op_.left = LinOperand{};
  else
    op_.operation = LinOp::Assign;
}

}  // namespace pentro
