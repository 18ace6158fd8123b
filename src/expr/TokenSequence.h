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

// One step of the fast path: the node to compute, its code and its first two operands.
struct EvalStep {
  std::uint8_t code = 0;
  std::uint8_t node = 0;
  std::uint8_t left = 0;
  std::uint8_t right = 0;
  bool leftIsPrevious = false;   // the left operand is the step just before
  bool rightIsPrevious = false;  // the right operand is the step just before
  bool store = true;             // a later step reads the value from the record
};

// How the evaluator recomputes a prepared sequence for a new argument (not part of the file
// image: rebuilt whenever the sequence is prepared).
struct EvalPlan {
  bool built = false;           // the lists below describe the current preparation
  bool primed = false;          // one full evaluation succeeded since the preparation
  bool flat = false;            // the steps may be run in order instead of walking the tree
  bool hasRandom = false;       // a random function is among the steps
  bool arithmeticOnly = false;  // every step is one of the plain arithmetic operators
  std::uint8_t seedCount = 0;   // records invalidated by CallBody (argument, random, user calls)
  std::uint8_t stepCount = 0;   // records that depend on them, operands before their parents
  std::array<std::uint8_t, kSequenceRecords> seeds{};
  std::array<EvalStep, kSequenceRecords> steps{};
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
