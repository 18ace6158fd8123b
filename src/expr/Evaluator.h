#pragma once

#include "expr/CalcState.h"
#include "expr/FunctionEngines.h"

namespace pentro {

// Computes linked token sequences with the variables of a calculator state. Values stay in the
// nodes, so a function of t is recomputed for a new argument only where it depends on it.
class Evaluator {
 public:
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
  Real80 EvalAtT(Real80 x) { return CallBody(functionOfT_, x); }

  // The sequence that PrepareFunctionOfT filled.
  const TokenSequence& FunctionOfT() const { return functionOfT_; }

 private:
  Real80 Compute(TokenSequence& seq, const TokenRecord& r, bool checked);
  Real80 Apply(TokenSequence& seq, const TokenRecord& r);
  void BuildPlan(TokenSequence& seq);
  Real80 RunSteps(TokenSequence& seq, Real80 x);

  CalcState& state_;
  FunctionEngines& engines_;
  TokenSequence functionOfT_;
};

// The result limits: error 2 at 1E999 or beyond (or not a number), 0 at 1E-999 or below.
Real80 ApplyResultLimits(Real80 x);

}  // namespace pentro
