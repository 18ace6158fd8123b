// SPDX-License-Identifier: GPL-3.0-or-later
#include "linalg/LinOperation.h"

#include <array>
#include <string_view>

namespace pentro {

namespace {

// Works out how far a matrix, vector or scalar operation has been entered, and writes it as one
// line of text. The state is not stored: OperationState derives it on every call from the kinds of
// the operands, the operation and whether a result is present, using a lookup table. OperationText
// asks it only whether the record is empty, then joins names and symbols, so an invalid
// combination still gets a text.
constexpr std::uint8_t kX = static_cast<std::uint8_t>(LinState::Invalid);

// The state of a record without result, by operand kinds (rows) and operation (columns: assign,
// det, trn, inv, add, sub, product, dot, cross, solve); combinations not listed are invalid.
struct StateRow {
  OperandKind left;
  OperandKind right;
  // Cells hold LinState numbers and are indexed by the LinOp number, so a change to the order of
  // either enumeration must be carried into the table.
  std::array<std::uint8_t, kLinOpCount> state;
};

using K = OperandKind;
// For a matrix and a vector, column 6 (product) gives 9, a vector result missing, while column 4
// (add) is invalid. No row has an empty left side with a right operand; such records end as
// Invalid in OperationState.
constexpr StateRow kStateTable[] = {
    {K::None, K::None, {0, 4, 4, 4, kX, kX, kX, kX, kX, kX}},
    {K::Matrix, K::None, {1, 10, 8, 8, 4, 4, 7, kX, kX, 5}},
    {K::Matrix, K::Matrix, {kX, kX, kX, kX, 8, 8, 8, kX, kX, kX}},
    {K::Matrix, K::Vector, {kX, kX, kX, kX, kX, kX, 9, kX, kX, 9}},
    {K::Matrix, K::Scalar, {kX, kX, kX, kX, kX, kX, 8, kX, kX, kX}},
    {K::Vector, K::None, {2, kX, kX, kX, 5, 5, 7, 5, 5, kX}},
    {K::Vector, K::Matrix, {kX, kX, kX, kX, kX, kX, 9, kX, kX, kX}},
    {K::Vector, K::Vector, {kX, kX, kX, kX, 9, 9, 8, 10, 9, kX}},
    {K::Vector, K::Scalar, {kX, kX, kX, kX, kX, kX, 9, kX, kX, kX}},
    {K::Scalar, K::None, {3, kX, kX, kX, 6, 6, 7, kX, kX, kX}},
    {K::Scalar, K::Matrix, {kX, kX, kX, kX, kX, kX, 8, kX, kX, kX}},
    {K::Scalar, K::Vector, {kX, kX, kX, kX, kX, kX, 9, kX, kX, kX}},
    {K::Scalar, K::Scalar, {kX, kX, kX, kX, 10, 10, 10, kX, kX, kX}},
};

// The operation symbols; product, dot product and solve are glyphs of the panel font.
constexpr std::string_view kSymbols[kLinOpCount] = {
    "", "det", "trn", "inv", "+", "-", "\x80", "\x7F", "*", "\x82",
};

// The letter variables in token-code order, 144..166.
constexpr std::string_view kLetters = "ABCDFGHIJKLMNPQRSUVWXYZ";

constexpr std::string_view kObjectLetters = "abcuvw";

// The number of characters of the head of the text kept.
constexpr std::size_t kHeadLength = 9;

std::string OperandName(const LinOperand& operand) {
  switch (operand.kind) {
    case OperandKind::Matrix:
    case OperandKind::Vector:
      return ObjectLetter(operand.object);
    case OperandKind::Scalar:
      return ScalarName(operand.variable);
    case OperandKind::None:
      break;
  }
  return {};
}

}  // namespace

bool IsScalarVariable(int code) {
  return code == kScalarT || (code >= kFirstLetterVariable && code <= kLastLetterVariable);
}

std::string ScalarName(int code) {
  if (code == kScalarT) return "t";
  // E, O and T are not among the letters: code 148, offset 4, gives F.
  if (code >= kFirstLetterVariable && code <= kLastLetterVariable)
    return std::string(1, kLetters[static_cast<std::size_t>(code - kFirstLetterVariable)]);
  return {};
}

std::string ObjectLetter(LinObject object) {
  const int number = static_cast<int>(object);
  // Objects count from 1; the 0 that EnterVariable puts in a scalar operand would yield an empty
  // name.
  if (number < 1 || number > 6) return {};
  return std::string(1, kObjectLetters[static_cast<std::size_t>(number - 1)]);
}

LinState OperationState(const TLinOperation& op) {
  if (op.result.kind != OperandKind::None) return LinState::Complete;
  const int code = static_cast<int>(op.operation);
  if (code >= kLinOpCount) return LinState::Invalid;
  for (const StateRow& row : kStateTable)
    if (row.left == op.left.kind && row.right == op.right.kind)
      return static_cast<LinState>(row.state[static_cast<std::size_t>(code)]);
  return LinState::Invalid;
}

std::string OperationText(const TLinOperation& op) {
  if (OperationState(op) == LinState::Empty) return {};
  std::string tail;
  if (op.result.kind != OperandKind::None) tail = " = " + OperandName(op.result);
  // The tail grows from its end: for a + b = c it is " = c", then " b = c", and the head "a +"
  // goes in front.
  if (op.right.kind != OperandKind::None) tail = " " + OperandName(op.right) + tail;

  const int code = static_cast<int>(op.operation);
  const std::string symbol(code < kLinOpCount ? kSymbols[code] : std::string_view());
  std::string head;
  switch (op.operation) {
    case LinOp::Assign:
      head = OperandName(op.left);
      break;
    case LinOp::Determinant:
    case LinOp::Transpose:
    case LinOp::Inverse:
      head = symbol;
      if (op.left.kind != OperandKind::None) head += " " + OperandName(op.left);
      break;
    default:
      head = OperandName(op.left) + " " + symbol;
      break;
  }
  // Only the head is cut, so the right operand and the result are kept whole.
  return head.substr(0, kHeadLength) + tail;
}

}  // namespace pentro
