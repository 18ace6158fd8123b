// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "base/Real80.h"
#include "expr/NativeSteps.h"
#include "expr/PollCountdown.h"
#include "expr/TokenSequence.h"

namespace pentro {

class Evaluator;

// The glue between the evaluator's function of t and its machine code: makes the code after a
// few calls computed by the steps, runs it, counts its calls for the poll, and hands back to the
// steps whatever the code cannot vouch for. Light code runs inline (Evaluator::EvalAtT).
class NativeRunner {
 public:
  // Calls computed by the steps before the code is made, unless set otherwise.
  static constexpr int kCallsBefore = 16;

  // function is the evaluator's function of t, angleMode the calculator state's angle mode;
  // all outlive the runner.
  NativeRunner(Evaluator& evaluator, PollCountdown& poll, TokenSequence& function,
               const std::uint8_t* angleMode)
      : evaluator_(evaluator), poll_(poll), function_(function), angleMode_(angleMode) {}
  NativeRunner(const NativeRunner&) = delete;
  NativeRunner& operator=(const NativeRunner&) = delete;

  // Makes code (when on) after the given count of calls by the steps; forgets the code.
  void SetMode(bool on, int callsBefore);
  // Forgets the code (the function was prepared again); it is made again after the same count.
  void Clear();
  // True when code is ready; Light when it is light code.
  bool Ready() const { return code_.Ready(); }
  bool Light() const { return code_.Light(); }

  // Light code at x, counting its call down at callsLeft (the poll countdown's).
  Real80 RunLight(Real80 x, int& status, int& callsLeft) {
    return code_.RunLight(x, status, callsLeft, scratch_);
  }
  // The function at x by heavy code, or by the steps until the code is made.
  Real80 RunNotLight(Real80 x);
  // The function's value after code returned result with status: the poll when it is due, the
  // result limits, or the steps again.
  Real80 Finish(Real80 result, int status);

 private:
  // The function at x by the steps (or the walk); makes the code when its count is reached.
  Real80 RunStepwise(const Real80& x);

  double scratch_ = 0;  // written by light code, next to the poll countdown's count of calls
  Evaluator& evaluator_;
  PollCountdown& poll_;
  TokenSequence& function_;
  const std::uint8_t* angleMode_;
  NativeSteps code_;
  bool on_ = true;
  int callsBefore_ = kCallsBefore;
  int countdown_ = kCallsBefore;  // calls by the steps until the code is made (-1: made or refused)
};

}  // namespace pentro
