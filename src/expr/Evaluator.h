#pragma once

#include "base/Poll.h"
#include "expr/CalcState.h"
#include "expr/FunctionEngines.h"
#include "expr/NativeSteps.h"

namespace pentro {

// Computes linked token sequences with the variables of a calculator state. Values stay in the
// nodes, so a function of t is recomputed for a new argument only where it depends on it.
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
  static constexpr int kPollSteps = 4096;

  Evaluator(CalcState& state, FunctionEngines& engines) : state_(state), engines_(engines) {}

  // Marks numbers known, loads constants and variables, prepares the user functions called.
  void Prepare(TokenSequence& seq, CodeSet active);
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
      const Real80 result = native_.RunLight(x, status, nativeCallsLeft_, nativeScratch_);
      if (status == NativeSteps::kDone) [[likely]]
        return result;
      return FinishNative(result, status);
    }
    return EvalAtTNotLight(x);
  }

  // The sequence that PrepareFunctionOfT filled.
  const TokenSequence& FunctionOfT() const { return functionOfT_; }

  // Chooses how functions of t are computed (kNative unless changed); nativeAfter is the count
  // of calls computed by steps before the machine code is made.
  void SetMode(Mode mode, int nativeAfter = kNativeAfter);
  // True when EvalAtT runs machine code for the current function of t.
  bool RunsNative() const { return native_.Ready(); }
  // Calls poll about every `steps` computed nodes, before the next one; poll may throw
  // SilentAbort to end the computation. An empty poll is never called.
  void SetPoll(PollCallback poll, int steps = kPollSteps);

 private:
  static constexpr int kNativeAfter = 16;

  Real80 Compute(TokenSequence& seq, const TokenRecord& r, bool checked);
  Real80 Apply(TokenSequence& seq, const TokenRecord& r);
  void BuildPlan(TokenSequence& seq);
  Real80 RunSteps(TokenSequence& seq, Real80 x);
  // The checked steps, for the arguments in the records.
  Real80 RunChecked(TokenSequence& seq);
  // Sets every argument record of seq to x.
  void SetArguments(TokenSequence& seq, Real80 x);
  Real80 EvalAtTStepwise(Real80 x);
  // EvalAtT by heavy machine code or by the steps.
  Real80 EvalAtTNotLight(Real80 x);
  Real80 FinishNative(Real80 result, int status);
  // Counts down computed nodes; at zero calls the poll.
  void CountSteps(int steps) {
    pollCountdown_ -= steps;
    if (pollCountdown_ <= 0) Poll();
  }
  void Poll();
  // Calls of the machine code between two polls.
  int NativeCallsPerPoll() const;

  CalcState& state_;
  FunctionEngines& engines_;
  TokenSequence functionOfT_;
  NativeSteps native_;
  Mode mode_ = Mode::kNative;
  int nativeAfter_ = kNativeAfter;
  int nativeCountdown_ = kNativeAfter;
  PollCallback poll_;
  int pollSteps_ = kPollSteps;
  int pollCountdown_ = kPollSteps;  // nodes computed by the walk and the steps until the poll
  int nativeCallsLeft_ = 1;         // calls of the machine code until the poll
  double nativeScratch_ = 0;        // written by light machine code
};

// The result limits for a value outside the normal range of doubles.
Real80 ApplyExactResultLimits(Real80 x);

// The result limits: error 2 at 1E999 or beyond (or not a number), 0 at 1E-999 or below.
inline Real80 ApplyResultLimits(Real80 x) {
  // Most results lie in the normal range of doubles, far inside both limits.
  const Real80 magnitude = x < 0 ? -x : x;
  if (magnitude >= 0x1p-1022L && magnitude <= 0x1.fffffffffffffp1023L) return x;
  return ApplyExactResultLimits(x);
}

}  // namespace pentro
