// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/Parser.h"

#include "base/Exceptions.h"
#include "expr/Lexer.h"
#include "expr/SequenceCheck.h"

namespace pentro {

namespace {

bool In(int c, int lo, int hi) {
  return c >= lo && c <= hi;
}

// Functions whose opening parenthesis makes a function-call level.
bool IsFunction(int c) {
  return In(c, tok::kSqr, tok::kRpoi) || In(c, tok::kFetchX, tok::kLastDistribution);
}

// Tokens that can never follow an operator or an opening: operators, ")", "," and postfix.
bool NeedsLeftOperand(int b) {
  return In(b, tok::kImplicitMul, tok::kPower) || b == tok::kClose || b == tok::kComma ||
         In(b, tok::kSquare, tok::kFactorial);
}

// Whether token b may follow token a; may turn a binary "+"/"-" in b into a unary sign.
// f tells whether the parenthesis most recently closed at this depth belonged to a function call.
bool PairAccepted(int a, std::uint8_t& b, bool f) {
  if (a == tok::kStart || a == tok::kOpen || a == tok::kComma) {
    if (b == tok::kPlus || b == tok::kMinus) {
      b = b == tok::kPlus ? tok::kUnaryPlus : tok::kUnaryMinus;
      return true;
    }
    return !NeedsLeftOperand(b);
  }
  if (a == tok::kClose) {
    if (IsNumber(b)) return false;
    return !(f &&
             (In(b, tok::kMissing, tok::kLastStat) || BindingClass(b) == 3 || b == tok::kOpen));
  }
  if (IsNumber(a) || a == tok::kEnd || In(a, tok::kSquare, tok::kFactorial) || IsOperand(a)) {
    if (IsNumber(b)) return false;
    // An angular number ends an operand: only an operator, ")", "," or the end may follow.
    if (In(a, tok::kDegrees, tok::kDegMinSec) &&
        (In(b, tok::kNumber, tok::kUnaryMinus) || b == tok::kOpen ||
         In(b, tok::kSqr, tok::kLastStat)))
      return false;
    return true;
  }
  if (a == tok::kImplicitMul || In(a, tok::kPlus, tok::kPower)) {
    if (NeedsLeftOperand(b)) return false;
    if (a == tok::kImplicitMul && (IsNumber(b) || b == tok::kImplicitMul)) return false;
    return true;
  }
  if (ArgumentCount(a) >= 2) return b == tok::kOpen;
  if (a == tok::kUnaryPlus || a == tok::kUnaryMinus || ArgumentCount(a) == 1)
    return !NeedsLeftOperand(b);
  return true;
}

// May record k take record j as its operand in the given slot (0..3)? Relinks on yes.
bool TryLink(TokenSequence& seq, int k, int j, int slot) {
  auto& rec = seq.records;
  TokenRecord& rj = rec[static_cast<std::size_t>(j)];
  if (rj.code == tok::kOpen || rj.code == tok::kClose || rj.code == tok::kComma) return false;
  const int q = rj.parent;
  TokenRecord& rk = rec[static_cast<std::size_t>(k)];
  if (q != 0) {
    TokenRecord& rq = rec[static_cast<std::size_t>(q)];
    if (rk.priority < rq.priority) return false;
    if (rk.priority == rq.priority) {
      // Class 3 groups from the right, the other classes from the left.
      const bool take = rk.priority % 5 == 3 ? k > j : k < j;
      if (!take) return false;
    }
    for (auto& operand : rq.operand) {
      if (operand == j) {
        operand = static_cast<std::uint8_t>(k);
        break;
      }
    }
    rk.parent = static_cast<std::uint8_t>(q);
  }
  rj.parent = static_cast<std::uint8_t>(k);
  rk.operand[slot] = static_cast<std::uint8_t>(j);
  return true;
}

// Searches from j in steps of dir for the operand of k in slot; the check guarantees one exists.
void LinkOperand(TokenSequence& seq, int k, int j, int dir, int slot) {
  const int last = seq.count;
  for (; j >= 1 && j <= last; j += dir)
    if (TryLink(seq, k, j, slot)) return;
  throw Error(ErrorCode::IllegalSequence);
}

}  // namespace

void CheckSequence(TokenSequence& seq) {
  const int n = seq.count;
  if (n == 0) throw Error(ErrorCode::EmptyLine);
  auto& rec = seq.records;
  const std::uint8_t endPos = rec[static_cast<std::size_t>(n + 1)].textPos;
  rec[static_cast<std::size_t>(n + 1)] = TokenRecord::Make(tok::kEnd);
  rec[static_cast<std::size_t>(n + 1)].textPos = endPos;

  // Per depth level: commas still allowed, and whether a function call opened the level.
  std::array<int, kSequenceRecords + 1> commas{};
  std::array<bool, kSequenceRecords + 1> call{};
  int d = 0;
  for (int i = 0; i <= n; ++i) {
    TokenRecord& r = rec[static_cast<std::size_t>(i)];
    const int c = r.code;
    if (c == tok::kOpen) {
      ++d;
      const int before = i > 0 ? rec[static_cast<std::size_t>(i - 1)].code : 0;
      call[static_cast<std::size_t>(d)] =
          before == tok::kUnaryPlus || before == tok::kUnaryMinus || IsFunction(before);
      const int args = IsFunction(before) ? ArgumentCount(before) : 0;
      commas[static_cast<std::size_t>(d)] = args >= 2 ? args - 1 : 0;
    } else if (c == tok::kComma) {
      if (commas[static_cast<std::size_t>(d)] == 0)
        throw Syntax_Error(ErrorCode::UnexpectedComma, i);
      --commas[static_cast<std::size_t>(d)];
    } else if (c == tok::kClose) {
      if (commas[static_cast<std::size_t>(d)] > 0)
        throw Syntax_Error(ErrorCode::TooFewArguments, i);
      if (d == 0) throw Syntax_Error(ErrorCode::UnexpectedParenthesis, i);
      --d;
    } else {
      const int cls = r.priority % 5;
      if (cls > 0) r.priority = static_cast<std::uint8_t>(cls + 5 * d);
    }
    std::uint8_t& next = rec[static_cast<std::size_t>(i + 1)].code;
    if (!PairAccepted(c, next, call[static_cast<std::size_t>(d + 1)])) {
      throw Syntax_Error(i + 1 > n ? ErrorCode::IncompleteExpression : ErrorCode::IllegalSequence,
                         i + 1);
    }
  }
  if (d > 0) throw Syntax_Error(ErrorCode::MissingParenthesis, n + 1);
}

void CheckSyntax(Line& line, const CalcState& names) {
  if (line.state >= LineState::Checked) return;
  if (line.state == LineState::Text) Tokenize(line, names);
  TokenSequence& seq = line.seq;
  seq.records[static_cast<std::size_t>(seq.count + 1)].textPos =
      static_cast<std::uint8_t>(line.canonical.size());
  try {
    CheckSequence(seq);
  } catch (const Syntax_Error& e) {
    line.caret = seq.records[e.Position()].textPos;
    throw;
  }
  line.caret = static_cast<std::uint16_t>(line.canonical.size());
  line.state = LineState::Checked;
}

void Link(TokenSequence& seq) {
  const int n = seq.count;
  auto& rec = seq.records;
  const std::uint8_t endPos = rec[static_cast<std::size_t>(n + 1)].textPos;
  rec[static_cast<std::size_t>(n + 1)] = TokenRecord::Make(tok::kEnd);
  rec[static_cast<std::size_t>(n + 1)].textPos = endPos;
  seq.used.Clear();
  for (int k = 1; k <= n; ++k) {
    TokenRecord& r = rec[static_cast<std::size_t>(k)];
    r.parent = 0;
    for (auto& operand : r.operand)
      operand = 0;
  }
  for (int k = n + 1; k >= 1; --k) {
    const int c = rec[static_cast<std::size_t>(k)].code;
    if (IsOperand(c)) {
      seq.used.Add(c);
      continue;
    }
    if (IsNumber(c) || In(c, tok::kOpen, tok::kComma)) continue;
    if (In(c, tok::kImplicitMul, tok::kPower) || In(c, tok::kSquare, tok::kFactorial))
      LinkOperand(seq, k, k - 1, -1, 0);
    if (In(c, tok::kUnaryPlus, tok::kImplicitMul) || In(c, tok::kPlus, tok::kPower) ||
        In(c, tok::kSqr, tok::kRpoi) || In(c, tok::kFetchX, tok::kLastDistribution)) {
      LinkOperand(seq, k, k + 1, 1, 1);
      const int args = ArgumentCount(c);
      if (args >= 2) LinkOperand(seq, k, rec[static_cast<std::size_t>(k)].operand[1] + 1, 1, 2);
      if (args >= 3) LinkOperand(seq, k, rec[static_cast<std::size_t>(k)].operand[2] + 1, 1, 3);
    }
  }
}

void Compile(Line& line, const CalcState& names) {
  if (line.state == LineState::Linked) return;
  if (line.state < LineState::Checked) CheckSyntax(line, names);
  Link(line.seq);
  // A line read from a status file in a half-compiled state links from the records it brought;
  // whatever they were, only a sound tree is ever walked.
  if (!IsWellFormedTree(line.seq)) throw Error(ErrorCode::IllegalSequence);
  line.state = LineState::Linked;
}

}  // namespace pentro
