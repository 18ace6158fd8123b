// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/SequenceCheck.h"

#include "expr/TokenTable.h"

namespace pentro {

namespace {

// Bit s set when operand slot s must be linked for a node of code c; -1 for codes that are
// never part of a tree.
int ExpectedSlots(int c) {
  if (c == tok::kImplicitMul || (c >= tok::kPlus && c <= tok::kPower)) return 0b0011;
  if (c == tok::kEnd || (c >= tok::kSquare && c <= tok::kFactorial)) return 0b0001;
  if (c == tok::kUnaryPlus || c == tok::kUnaryMinus) return 0b0010;
  if ((c >= tok::kSqr && c <= tok::kRpoi) || (c >= tok::kFetchX && c <= tok::kLastDistribution)) {
    const int args = ArgumentCount(c);
    // Function arguments start at slot 1, leaving slot 0 empty: two arguments give ((1 << 2) - 1)
    // << 1 = 0b0110.
    return ((1 << args) - 1) << 1;
  }
  if (IsNumber(c) || (c >= tok::kMissing && c <= tok::kArgument)) return 0;
  return -1;
}

}  // namespace

bool IsSequenceInRange(const TokenSequence& seq) {
  // Must precede the loop: a count of at most 72 keeps the end record at index 73 or below, inside
  // the array.
  if (seq.count < 0 || seq.count > kMaxTokens) return false;
  const int last = seq.count + 1;
  for (int i = 0; i <= last; ++i) {
    const TokenRecord& r = seq.records[static_cast<std::size_t>(i)];
    if (r.code >= tok::kCount || r.parent > last || r.valid > 1) return false;
    for (int op : r.operand)
      if (op > last) return false;
  }
  return true;
}

bool IsWellFormedTree(const TokenSequence& seq) {
  if (!IsSequenceInRange(seq) || seq.count < 1) return false;
  const auto& rec = seq.records;
  const int root = seq.count + 1;
  if (rec[0].code != tok::kStart || rec[static_cast<std::size_t>(root)].code != tok::kEnd ||
      rec[static_cast<std::size_t>(root)].parent != 0)
    return false;
  std::array<bool, kSequenceRecords> seen{};
  std::array<std::uint8_t, kSequenceRecords> stack{};
  int top = 0;
  stack[top++] = static_cast<std::uint8_t>(root);
  seen[static_cast<std::size_t>(root)] = true;
  while (top > 0) {
    const int k = stack[static_cast<std::size_t>(--top)];
    const TokenRecord& r = rec[static_cast<std::size_t>(k)];
    const int expected = ExpectedSlots(r.code);
    if (expected < 0 || (k != root && r.code == tok::kEnd)) return false;
    for (int slot = 0; slot < 4; ++slot) {
      const int j = r.operand[slot];
      if ((j != 0) != (((expected >> slot) & 1) != 0)) return false;
      if (j == 0) continue;
      if (seen[static_cast<std::size_t>(j)] || rec[static_cast<std::size_t>(j)].parent != k)
        return false;
      seen[static_cast<std::size_t>(j)] = true;
      stack[static_cast<std::size_t>(top++)] = static_cast<std::uint8_t>(j);
    }
  }
  // Brackets and commas stand outside the tree; every other record is a node of it, so one that
  // the walk never reached is an operand that no operator takes ("2(3" would compute 3).
  for (int k = 1; k < root; ++k)
    if (!seen[static_cast<std::size_t>(k)] &&
        ExpectedSlots(rec[static_cast<std::size_t>(k)].code) >= 0)
      return false;
  return true;
}

}  // namespace pentro
