// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/Calculator.h"

#include "base/Exceptions.h"
#include "expr/Parser.h"
#include "numlib/ElementaryConstants.h"

namespace pentro {

namespace {

// Runs an edit text or a numeric field through the evaluator and hands back the text, caret or
// result to show. Computing, checking and preparing an edit text go through OnCurrentLine, which
// stores it in the current line, works on that line and reloads the edit from it, also when the
// work throws an Error. FieldValue uses a line of its own instead, and ResultDisplayText formats
// the last stored result.
constexpr std::size_t kResultTextLimit = 40;

// A text longer than a line record holds would be cut into a different expression: refuse it.
void CheckFits(std::string_view text) {
  if (text.size() > kLineTextCapacity) throw Error(ErrorCode::LineTooLong);
}

}  // namespace

// engines_ refers to *owned_ and evaluator_ to engines_, so the members have to stay declared in
// that order.
Calculator::Calculator(std::unique_ptr<FunctionEngines> engines)
    : owned_(engines ? std::move(engines) : std::make_unique<FunctionEngines>()),
      engines_(*owned_),
      evaluator_(state_, engines_) {}

Calculator::Calculator(FunctionEngines& engines)
    : engines_(engines), evaluator_(state_, engines_) {}

void Calculator::StoreEdit(const EditText& edit) {
  CheckFits(edit.text);
  SetLineText(state_.CurrentLine(), edit.text, edit.caret);
}

EditText Calculator::LoadEdit() const {
  const LineView view = LineText(state_.CurrentLine());
  return {view.text, view.caret};
}

template <typename Work>
void Calculator::OnCurrentLine(EditText& edit, Work&& work) {
  // A text the line cannot hold is refused before anything changes, and the edit text stays.
  StoreEdit(edit);
  try {
    work(state_.CurrentLine());
  } catch (const Error&) {
    edit = LoadEdit();
    throw;
  }
  edit = LoadEdit();
}

bool Calculator::ComputeIntoVariable(int c, EditText& edit) {
  if (edit.text.empty()) return false;
  Real80 x = 0;
  // An error leaves the method here, so StoreValueAsResult is reached only with a finished value.
  OnCurrentLine(edit, [&](Line& line) { x = evaluator_.EvaluateLine(line); });
  StoreValueAsResult(c, x);
  return true;
}

bool Calculator::VerifyLine(EditText& edit) {
  if (edit.text.empty()) return false;
  OnCurrentLine(edit, [&](Line& line) { CheckSyntax(line, state_); });
  return true;
}

void Calculator::StoreValueAsResult(int c, Real80 x) {
  SetVariableAndList(c, x);
  state_.StoreResult(c, x);
}

void Calculator::PrepareLineAsFunction(EditText& edit) {
  OnCurrentLine(edit, [&](Line& line) { evaluator_.PrepareFunctionOfT(line); });
}

// The temporary line keeps the current line untouched; on success the field keeps its text and
// caret too.
Real80 Calculator::FieldValue(NumberField& field) {
  CheckFits(field.text);
  Line line;
  SetLineText(line, field.text, static_cast<int>(field.text.size()));
  try {
    return evaluator_.EvaluateLine(line);
  } catch (const Error&) {
    const LineView view = LineText(line);
    field.text = view.text;
    field.caret = view.caret;
    throw;
  }
}

NumberFieldReader Calculator::FieldReader() {
  // The reader captures this, so it must not outlive the calculator.
  return [this](NumberField& field) { return FieldValue(field); };
}

std::string Calculator::ResultDisplayText(int kind, int digits) const {
  const int v = state_.lastStored;
  if (v == 0) return {};
  Real80 x = state_.Value(v);
  // In degree mode the value is in degrees and is turned into radians for these formats: 180
  // becomes pi.
  if (kind >= static_cast<int>(ResultFormat::DegMinSec) &&
      kind <= static_cast<int>(ResultFormat::Seconds) && state_.Degrees())
    x *= kDegToRad;
  std::string s = ResultText(kind, 23, digits, x);
  if (s.size() > kResultTextLimit) s.resize(kResultTextLimit);
  if (v != tok::kT) {
    std::string named(state_.TokenName(v));
    named += " =";
    // A minus sign takes the place of the space: "a = 5" but "a =-5".
    if (s.empty() || s[0] != '-') named += ' ';
    s = named + s;
    if (s.size() > kResultTextLimit) s.resize(kResultTextLimit);
  }
  return s;
}

}  // namespace pentro
