// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

#include "base/Real80.h"
#include "expr/CodeSet.h"

namespace pentro {

// Most tokens in one expression, implicit multiplications included.
inline constexpr int kMaxTokens = 72;
// Records of a sequence: the start record, the tokens and the end record.
inline constexpr int kSequenceRecords = 74;

// One node of a compiled expression; the tree lives in the parent and operand links.
struct TokenRecord {
  Real80 value = 0;           // the number for codes 1..5, else the computed value
  std::uint8_t parent = 0;    // record taking this one as operand (0 = none)
  std::uint8_t operand[4]{};  // operands 1..4 (0 = none, pointing at the always valid start)
  std::uint8_t priority = 0;  // binding class, raised by 5 per open parenthesis
  std::uint8_t code = 0;      // token code
  std::uint8_t textPos = 0;   // offset of the token in the canonical text
  std::uint8_t valid = 0;     // 1 when value holds the node's current value

  // A fresh record of code c: no links, priority = its binding class, valid only for the start.
  static TokenRecord Make(int c);
};

// The operations of the fast path, resolved when the plan is built. P is the value of the step
// before, handed over in a register; R an operand read from its record.
enum class StepOp : std::uint8_t {
  // a + b, a - b, a * b, a / b: the previous value and a record, a record and the previous
  // value, two records.
  kAddPR,
  kAddRP,
  kAddRR,
  kSubPR,
  kSubRP,
  kSubRR,
  kMulPR,
  kMulRP,
  kMulRR,
  kDivPR,
  kDivRP,
  kDivRR,
  // -a, a*a, a*a*a, the square root, the absolute value, 1/a: on the previous value, on a
  // record.
  kNegP,
  kNegR,
  kSquareP,
  kSquareR,
  kCubeP,
  kCubeR,
  kSqrtP,
  kSqrtR,
  kAbsP,
  kAbsR,
  kRcpP,
  kRcpR,
  // a from a record (a copy of the previous value needs no step).
  kCopyR,
  // a to the power b, in the three forms of the operators.
  kPowerPR,
  kPowerRP,
  kPowerRR,
  // A function of one argument of the table (UnaryFunctionOf), one whose argument is an angle,
  // one whose result is an angle: on the previous value, on a record.
  kCallP,
  kCallR,
  kAngleCallP,
  kAngleCallR,
  kCallToAngleP,
  kCallToAngleR,
  // Any other node, all operands read from the records.
  kApply,
  // Stores the previous value into the record of the step's node.
  kKeep,
};

// One step of the fast path: the operation, the token code and node it computes, and the
// records of its first two operands (the left side and the right side, or the argument).
struct EvalStep {
  StepOp op = StepOp::kApply;
  std::uint8_t code = 0;
  std::uint8_t node = 0;
  std::uint8_t a = 0;
  std::uint8_t b = 0;
};

// Most steps of a plan: every node once, and a store after each.
inline constexpr int kMaxSteps = 2 * kSequenceRecords;

// How the evaluator recomputes a prepared sequence for a new argument (not part of the file
// image: rebuilt whenever the sequence is prepared).
struct EvalPlan {
  bool built = false;          // the lists below describe the current preparation
  bool primed = false;         // one full evaluation succeeded since the preparation
  bool flat = false;           // the steps may be run in order instead of walking the tree
  bool hasRandom = false;      // a random function is among the steps
  bool x87Only = false;        // every step is arithmetic on the x87 unit alone, no call
  bool readsRecords = false;   // a step reads its operands from the records itself (kApply)
  std::uint8_t argument = 0;   // the argument record the steps read (0: none)
  std::uint8_t seedCount = 0;  // records invalidated by CallBody (argument, random, user calls)
  std::uint8_t nodeCount = 0;  // records that depend on them
  std::uint8_t stepCount = 0;  // the steps that compute them, operands before their parents
  std::array<std::uint8_t, kSequenceRecords> seeds{};
  std::array<std::uint8_t, kSequenceRecords> nodes{};  // the dependent records in step order
  std::array<EvalStep, kMaxSteps> steps{};
};

// A compiled expression: the token count, the set of variables it uses and its records
// (0 start, 1..n tokens, n + 1 end).
struct TokenSequence {
  std::int32_t count = 0;
  CodeSet used;
  std::array<TokenRecord, kSequenceRecords> records{};
  EvalPlan plan;

  // Empties the sequence: no tokens, a fresh start record.
  void Clear();
  // True when some token of 1..count has code c.
  bool Contains(int code) const;
};

}  // namespace pentro
