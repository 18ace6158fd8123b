// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "base/Real80.h"
#include "expr/FunctionEngines.h"
#include "expr/TokenTable.h"
#include "expr/TokenSequence.h"

namespace pentro {

// Whether the test of a conditional ("ifz", "ifp", "ifn") holds for its first argument.
inline bool ConditionHolds(int code, Real80 a) {
  if (code == tok::kIfz) return a == 0;
  if (code == tok::kIfp) return a > 0;
  return a < 0;
}

// A node with its operands' values, as the rule of its code reads them.
struct NodeInputs {
  const std::array<TokenRecord, kSequenceRecords>& records;
  const TokenRecord& node;
  FunctionEngines& engines;
  bool degrees;

  // The left side of an operator.
  Real80 Left() const { return records[node.operand[0]].value; }
  // The first argument of a function, the operand of a sign.
  Real80 A() const { return records[node.operand[1]].value; }
  // The second and third arguments, read only by the functions that have them.
  Real80 B() const { return records[node.operand[2]].value; }
  Real80 C() const { return records[node.operand[3]].value; }
};

// The value of a node from its operands' values: every code but the user-function calls, which
// the evaluator computes itself. "Illegal sequence" for a code that computes nothing.
Real80 ApplyRule(const NodeInputs& in);

}  // namespace pentro
