// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/NativeRunner.h"

#include "expr/Evaluator.h"
#include "expr/ResultLimits.h"

namespace pentro {

void NativeRunner::SetMode(bool on, int callsBefore) {
  on_ = on;
  callsBefore_ = callsBefore;
  Clear();
}

void NativeRunner::Clear() {
  code_.Clear();
  countdown_ = callsBefore_;
}

Real80 NativeRunner::RunNotLight(Real80 x) {
  if (!code_.Ready()) return RunStepwise(x);
  int status;
  const Real80 result = code_.Run(&x, status);
  if (poll_.CountCall() && status == NativeSteps::kDone) return result;
  return Finish(result, status);
}

Real80 NativeRunner::Finish(Real80 result, int status) {
  if (status == NativeSteps::kPoll) {
    // Light code computed nothing: the poll comes first, then the call again, which counts
    // itself down once more.
    poll_.Poll();
    ++poll_.CallsLeft();
    return evaluator_.EvalAtT(result);
  }
  poll_.PollIfCallsRanOut();
  if (status == NativeSteps::kDone) return result;
  if (status == NativeSteps::kCheckLimits) return ApplyResultLimits(result);
  if (status == NativeSteps::kStale) {
    // Compiled again for the new angle mode after a few calls.
    Clear();
    return RunStepwise(result);
  }
  return evaluator_.RunChecked(function_, result);
}

Real80 NativeRunner::RunStepwise(const Real80& x) {
  // A primed flat plan goes to the steps directly, as CallBody would send it.
  const EvalPlan& plan = function_.plan;
  const Real80 result = plan.flat && plan.primed && evaluator_.mode_ != Evaluator::Mode::kWalk
                            ? evaluator_.RunSteps(function_, x)
                            : evaluator_.CallBody(function_, x);
  if (on_ && function_.plan.primed && countdown_ >= 0 && countdown_-- == 0) {
    const bool made = code_.Compile(function_, angleMode_, &poll_.CallsLeft(), &scratch_);
    poll_.SetNodesPerCall(code_.StepCount());
    if (made) poll_.RestartCalls();
  }
  return result;
}

}  // namespace pentro
