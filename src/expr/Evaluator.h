// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "base/Poll.h"
#include "expr/CalcState.h"
#include "expr/FunctionEngines.h"
#include "expr/NativeRunner.h"
#include "expr/PollCountdown.h"
#include "expr/ResultLimits.h"

namespace pentro {

// Computes linked token sequences with the variables of a calculator state. Values stay in the
// nodes, so a function of t is recomputed for a new argument only where it depends on it.
//
// Three ways compute a sequence: the checked walk of the tree (Evaluator.cpp), the flat list of
// steps of its plan once it has been walked (EvaluatorSteps.cpp, StepPlan, StepList), and for
// the function of t the steps as machine code (NativeRunner, NativeSteps). One PollCountdown
// counts the work of all three.
class Evaluator {
 public:
  // How a function of t is computed after its first walk. The results and errors are the same
  // in every mode; the modes exist so that tests can hold one against another.
  enum class Mode {
    kWalk,    // the checked walk at every call
    kSteps,   // the flat list of steps, where the function allows it
    kNative,  // the steps as machine code, where the function and the system allow it
  };

  // Computed nodes between two polls, about.
  static constexpr int kPollSteps = PollCountdown::kSteps;

  Evaluator(CalcState& state, FunctionEngines& engines);

  // Marks numbers known, loads constants and variables, prepares the user functions called:
  // each body once, however often the sequence and the functions it calls call it.
  void Prepare(TokenSequence& seq);
  // The value of a linked and prepared sequence, within the result limits.
  Real80 Evaluate(TokenSequence& seq);
  // Compiles, prepares and evaluates a line; the caret goes to the end of its canonical text.
  Real80 EvaluateLine(Line& line);
  // The value of a prepared sequence with its argument (code 189) set to x.
  Real80 CallBody(TokenSequence& seq, Real80 x);
  // Compiles a line and makes a prepared copy of it the function of t.
  void PrepareFunctionOfT(Line& line);
  // The value of the function of t at x.
  Real80 EvalAtT(Real80 x) {
    // Only light code runs in line: everything else empties the register stack anyway, and
    // a call keeps the caller's values out of its way.
    if (native_.Light()) [[likely]] {
      int status;
      const Real80 result = native_.RunLight(x, status, poll_.CallsLeft());
      if (status == NativeSteps::kDone) [[likely]]
        return result;
      return native_.Finish(result, status);
    }
    return native_.RunNotLight(x);
  }

  // The sequence that PrepareFunctionOfT filled.
  const TokenSequence& FunctionOfT() const { return functionOfT_; }

  // Chooses how functions of t are computed (kNative unless changed); nativeAfter is the count
  // of calls computed by steps before the machine code is made.
  void SetMode(Mode mode, int nativeAfter = NativeRunner::kCallsBefore);
  // True when EvalAtT runs machine code for the current function of t.
  bool RunsNative() const { return native_.Ready(); }
  // Calls poll about every `steps` computed nodes, before the next one; poll may throw
  // SilentAbort to end the computation. An empty poll is never called.
  void SetPoll(PollCallback poll, int steps = kPollSteps);

 private:
  friend class NativeRunner;

  // Prepare called from the bodies of the functions in active, so that a call of one of them is
  // a loop; prepared holds the functions whose bodies are prepared already. A prepared body
  // calls no function in active: the loop would have been found when it was prepared.
  void Prepare(TokenSequence& seq, CodeSet active, CodeSet& prepared);

  // The walk's computation of one node, its failures named after it (checked: by the flags).
  Real80 Compute(TokenSequence& seq, const TokenRecord& r, bool checked);
  // The value of one node from its operands' values.
  Real80 Apply(TokenSequence& seq, const TokenRecord& r);
  // The steps of a primed flat plan for the argument x, checked again where a flag was raised.
  // x comes by reference from where the caller stored it: every copy of an 80-bit value on the
  // way is a store and a load that waits for it.
  Real80 RunSteps(TokenSequence& seq, const Real80& x);
  // The checked steps for the argument x: the walk's error and failing node.
  Real80 RunChecked(TokenSequence& seq, Real80 x);

  CalcState& state_;
  FunctionEngines& engines_;
  // The engines' direct forms of the distribution functions, by code from the first one.
  std::array<DirectSpecial, tok::kLastDistribution - tok::kFirstDistribution + 1> direct_{};
  Mode mode_ = Mode::kNative;
  TokenSequence functionOfT_;
  // The count of calls that light code decrements lies next to the scratch word it writes.
  PollCountdown poll_;
  NativeRunner native_;
};

}  // namespace pentro
