// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/Evaluator.h"

#include <utility>

#include "base/Exceptions.h"
#include "expr/NodeRules.h"
#include "expr/Parser.h"
#include "expr/StepPlan.h"
#include "numlib/FpFlags.h"

namespace pentro {

// Computes linked token sequences by walking their nodes, with each value kept in its node.
// Prepare comes first: it loads the variables and readies the bodies of called functions. Evaluate
// then walks the tree through Compute and Apply, and Apply enters a user function's body through
// CallBody, which may lead back to Evaluate. For a function of t, PrepareFunctionOfT fills
// functionOfT_, whose nodes keep their values between calls, and CallBody clears only what has to
// be computed again.
Evaluator::Evaluator(CalcState& state, FunctionEngines& engines)
    : state_(state), engines_(engines), native_(*this, poll_, functionOfT_, &state.angleMode) {
  for (int code = tok::kFirstDistribution; code <= tok::kLastDistribution; ++code)
    direct_[static_cast<std::size_t>(code - tok::kFirstDistribution)] =
        engines.DirectSpecialOf(code);
}

void Evaluator::Prepare(TokenSequence& seq) {
  // Each body once: preparing it at every call would visit as many bodies as the line makes
  // calls (10^11 for twelve functions that each call the one before ten times), all before the
  // first poll.
  CodeSet prepared;
  Prepare(seq, CodeSet{}, prepared);
}

void Evaluator::Prepare(TokenSequence& seq, CodeSet active, CodeSet& prepared) {
  seq.plan = EvalPlan{};
  for (int i = 1; i <= seq.count; ++i) {
    TokenRecord& r = seq.records[static_cast<std::size_t>(i)];
    const int c = r.code;
    r.valid = IsNumber(c) ? 1 : 0;
    if (IsOperand(c)) {
      if (!state_.IsDefined(c))
        throw Token_Error(ErrorCode::UndefinedVariable, c, state_.TokenName(c));
      const Real80 v = state_.Value(c);
      if (IsNotFinite(v)) throw Token_Error(ErrorCode::IllegalValue, c, state_.TokenName(c));
      r.value = v;
      r.valid = 1;
    } else if (IsUserFunction(c)) {
      UserFunction& f = state_.Function(c);
      if (!f.defined) throw Token_Error(ErrorCode::UndefinedUserFunction, c, state_.TokenName(c));
      // A body keeps its values in its own nodes, so a function called again from inside its own
      // call would overwrite them, and the calls could go on without end.
      if (active.Has(c)) throw Token_Error(ErrorCode::IllegalNesting, c, state_.TokenName(c));
      if (prepared.Has(c)) continue;
      CodeSet inner = active;
      inner.Add(c);
      Prepare(f.body, inner, prepared);
      prepared.Add(c);
    } else if (c == tok::kFetchY && !engines_.DataIsXY()) {
      throw Error(ErrorCode::WrongStatisticalMode);
    }
  }
}

// Walks without a stack: it goes down to an operand not yet known and returns by the parent link
// when a node is done. The root sits at count + 1 and has parent 0, which ends the walk.
Real80 Evaluator::Evaluate(TokenSequence& seq) {
  auto& rec = seq.records;
  const int root = seq.count + 1;
  int i = root;
  // A walk enters each node once from its parent and once more after each operand, so a tree
  // never needs more steps than this; a sequence that does is not a tree.
  constexpr int kMaxWalkSteps = 5 * kSequenceRecords;
  for (int steps = 0;; ++steps) {
    if (steps > kMaxWalkSteps) throw Error(ErrorCode::IllegalSequence);
    TokenRecord& r = rec[static_cast<std::size_t>(i)];
    if (IsConditional(r.code)) {
      // Operand 1 is the test, 2 and 3 are the two branches. Only the chosen branch is computed,
      // so an error in the other one does not arise.
      const int test = r.operand[1];
      if (!rec[static_cast<std::size_t>(test)].valid) {
        i = test;
        continue;
      }
      const bool holds = ConditionHolds(r.code, rec[static_cast<std::size_t>(test)].value);
      const int chosen = holds ? r.operand[2] : r.operand[3];
      if (!rec[static_cast<std::size_t>(chosen)].valid) {
        i = chosen;
        continue;
      }
      r.value = rec[static_cast<std::size_t>(chosen)].value;
    } else {
      int pending = -1;
      for (int slot = 0; slot < 4 && pending < 0; ++slot)
        if (!rec[r.operand[slot]].valid) pending = r.operand[slot];
      if (pending >= 0) {
        i = pending;
        continue;
      }
      poll_.CountNodes(1);
      r.value = Compute(seq, r, true);
    }
    r.valid = 1;
    if (r.parent == 0) break;
    i = r.parent;
  }
  return ApplyResultLimits(rec[static_cast<std::size_t>(root)].value);
}

Real80 Evaluator::EvaluateLine(Line& line) {
  Compile(line, state_);
  Prepare(line.seq);
  // Set only after Compile and Prepare have succeeded: an error from either passes this line by,
  // while one from Evaluate finds the caret at the end of the text.
  line.caret = static_cast<std::uint16_t>(line.canonical.size());
  return Evaluate(line.seq);
}

void Evaluator::PrepareFunctionOfT(Line& line) {
  Compile(line, state_);
  functionOfT_.count = line.seq.count;
  functionOfT_.used = line.seq.used;
  functionOfT_.records = line.seq.records;
  // Only the copy gets the argument code in place of t, so that CallBody puts x into these nodes;
  // the line keeps its t.
  for (auto& r : functionOfT_.records)
    if (r.code == tok::kT) r.code = tok::kArgument;
  // The machine code belongs to the former function and has to go before Prepare can throw.
  native_.Clear();
  Prepare(functionOfT_);
}

void Evaluator::SetMode(Mode mode, int nativeAfter) {
  mode_ = mode;
  native_.SetMode(mode == Mode::kNative, nativeAfter);
}

void Evaluator::SetPoll(PollCallback poll, int steps) {
  poll_.SetPoll(std::move(poll), steps);
}

Real80 Evaluator::CallBody(TokenSequence& seq, Real80 x) {
  if (!seq.plan.built) BuildPlan(seq);
  if (seq.plan.flat && seq.plan.primed && mode_ != Mode::kWalk) return RunSteps(seq, x);
  auto& rec = seq.records;
  for (int s = 0; s < seq.plan.seedCount; ++s) {
    TokenRecord& r = rec[seq.plan.seeds[static_cast<std::size_t>(s)]];
    if (r.code == tok::kArgument) {
      r.valid = 1;
      r.value = x;
    } else {
      r.valid = 0;
    }
    // Clears the nodes above a seed and stops at the first unknown one, because nothing known
    // above that one rests on its value. In sin(a) + t a new t clears the sum, while sin(a) is
    // kept.
    for (int j = r.parent; j != 0 && rec[static_cast<std::size_t>(j)].valid;
         j = rec[static_cast<std::size_t>(j)].parent)
      rec[static_cast<std::size_t>(j)].valid = 0;
  }
  const Real80 result = Evaluate(seq);
  // Reached only when the walk succeeded, so a body whose first walk failed is walked again at the
  // next call.
  seq.plan.primed = true;
  return result;
}

Real80 Evaluator::Compute(TokenSequence& seq, const TokenRecord& r, bool checked) {
  const int c = r.code;
  try {
    // A flag left by earlier work would otherwise be blamed on this node.
    if (checked) ClearFpFailures();
    const Real80 v = Apply(seq, r);
    if (checked && FpFailed()) {
      ClearFpFailures();
      throw ArithmeticFault();
    }
    return v;
  } catch (const Arg_Exception&) {
    throw Token_Error(ErrorCode::IllegalArgument, c, state_.TokenName(c));
  } catch (const ArithmeticFault&) {
    ClearFpFailures();
    throw Token_Error(ErrorCode::Arithmetic, c, state_.TokenName(c));
  }
}

Real80 Evaluator::Apply(TokenSequence& seq, const TokenRecord& r) {
  // Operand 1 holds the argument. Prepare has readied the body and ruled out loops, so the nested
  // calls come to an end.
  if (IsUserFunction(r.code))
    return CallBody(state_.Function(r.code).body, seq.records[r.operand[1]].value);
  if (r.code >= tok::kFirstDistribution && r.code <= tok::kLastDistribution) {
    // The distribution functions straight to the engine where it allows it: the rule would
    // call Special(code, a, b, c) with the same operands.
    const DirectSpecial& d = direct_[static_cast<std::size_t>(r.code - tok::kFirstDistribution)];
    if (d.function != nullptr) {
      const auto value = [&seq](std::uint8_t i) { return seq.records[i].value; };
      return d.function(d.context, value(r.operand[1]), value(r.operand[2]), value(r.operand[3]));
    }
  }
  return ApplyRule(NodeInputs{seq.records, r, engines_, state_.Degrees()});
}

}  // namespace pentro
