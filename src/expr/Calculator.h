// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/Poll.h"
#include "expr/CalcState.h"
#include "expr/Evaluator.h"
#include "expr/FunctionEngines.h"
#include "numlib/NumberText.h"

namespace pentro {

// The text of the current line as the edit box holds it.
struct EditText {
  std::string text;
  int caret = 0;
};

// The entry points through which the program computes: a line into a variable, a syntax check,
// a line as a function of t, a numeric field as an expression. Both the desktop program and
// pentrovane-cli drive one of these.
class Calculator {
 public:
  // A calculator whose function table has no engines beyond the elementary functions (the
  // others raise "Operation not implemented"), or one that owns the given engines.
  explicit Calculator(std::unique_ptr<FunctionEngines> engines = nullptr);
  // A calculator on engines that outlive it (the program's, owned by its session).
  explicit Calculator(FunctionEngines& engines);
  Calculator(const Calculator&) = delete;
  Calculator& operator=(const Calculator&) = delete;

  CalcState& State() { return state_; }
  const CalcState& State() const { return state_; }
  Evaluator& Eval() { return evaluator_; }
  FunctionEngines& Engines() { return engines_; }

  // Edit text and caret into the current line.
  void StoreEdit(const EditText& edit);
  // The current line's text and caret, as the edit box shows it after a computation.
  EditText LoadEdit() const;

  // Computes the edit text into variable c (143 for t, or a letter) and stores it as the last
  // result; false when the edit text is empty. On an error the edit text shows what was read and
  // the caret the failing place, and the error passes on; nothing is stored.
  bool ComputeIntoVariable(int c, EditText& edit);
  // Checks the edit text without computing; false when it is empty.
  bool VerifyLine(EditText& edit);
  // Stores x into c, into t, and as the last result.
  void StoreValueAsResult(int c, Real80 x);
  // Stores x into c (the variable list follows the state).
  void SetVariableAndList(int c, Real80 x) { state_.SetVariable(c, x); }
  // Makes the edit text the function of t for EvalAtT.
  void PrepareLineAsFunction(EditText& edit);
  // The value of the function of t at x.
  Real80 EvalAtT(Real80 x) { return evaluator_.EvalAtT(x); }
  // The value of a numeric field's expression; on an error the field shows what was read.
  Real80 FieldValue(NumberField& field);
  // A reader of numeric fields that evaluates them as expressions on this calculator.
  NumberFieldReader FieldReader();

  // The callback that long computations poll now and then: the engines' loops, and every walk of
  // the evaluator (lines, user-function calls, functions of t) every few thousand nodes.
  void SetPoll(const PollCallback& poll) {
    engines_.SetPoll(poll);
    evaluator_.SetPoll(poll);
  }

  // The text of the result display for a format kind and digit count ("" with no last result).
  std::string ResultDisplayText(int kind, int digits) const;

 private:
  // Stores edit into the current line and runs work on it; afterwards, after an error as well,
  // edit shows the line as it stands.
  template <typename Work>
  void OnCurrentLine(EditText& edit, Work&& work);

  CalcState state_;
  std::unique_ptr<FunctionEngines> owned_;
  FunctionEngines& engines_;
  Evaluator evaluator_;
};

}  // namespace pentro
