#include "expr/Calculator.h"

#include "base/Exceptions.h"
#include "expr/Parser.h"
#include "numlib/ElementaryConstants.h"

namespace pentro {

namespace {

constexpr std::size_t kResultTextLimit = 40;

// A text longer than a line record holds would be cut into a different expression: refuse it.
void CheckFits(std::string_view text) {
  if (text.size() > kLineTextCapacity) throw Error(ErrorCode::LineTooLong);
}

}  // namespace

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

bool Calculator::ComputeIntoVariable(int c, EditText& edit) {
  if (edit.text.empty()) return false;
  try {
    StoreEdit(edit);
    const Real80 x = evaluator_.EvaluateLine(state_.CurrentLine());
    edit = LoadEdit();
    StoreValueAsResult(c, x);
  } catch (const Error&) {
    if (edit.text.size() <= kLineTextCapacity) edit = LoadEdit();
    throw;
  }
  return true;
}

bool Calculator::VerifyLine(EditText& edit) {
  if (edit.text.empty()) return false;
  try {
    StoreEdit(edit);
    CheckSyntax(state_.CurrentLine(), state_);
    edit = LoadEdit();
  } catch (const Error&) {
    if (edit.text.size() <= kLineTextCapacity) edit = LoadEdit();
    throw;
  }
  return true;
}

void Calculator::StoreValueAsResult(int c, Real80 x) {
  SetVariableAndList(c, x);
  state_.StoreResult(c, x);
}

void Calculator::PrepareLineAsFunction(EditText& edit) {
  CheckFits(edit.text);
  StoreEdit(edit);
  try {
    evaluator_.PrepareFunctionOfT(state_.CurrentLine());
  } catch (...) {
    edit = LoadEdit();
    throw;
  }
  edit = LoadEdit();
}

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
  return [this](NumberField& field) { return FieldValue(field); };
}

std::string Calculator::ResultDisplayText(int kind, int digits) const {
  const int v = state_.lastStored;
  if (v == 0) return {};
  Real80 x = state_.Value(v);
  if (kind >= static_cast<int>(ResultFormat::DegMinSec) &&
      kind <= static_cast<int>(ResultFormat::Seconds) && state_.Degrees())
    x *= kDegToRad;
  std::string s = ResultText(kind, 23, digits, x);
  if (s.size() > kResultTextLimit) s.resize(kResultTextLimit);
  if (v != tok::kT) {
    std::string named(state_.TokenName(v));
    named += " =";
    if (s.empty() || s[0] != '-') named += ' ';
    s = named + s;
    if (s.size() > kResultTextLimit) s.resize(kResultTextLimit);
  }
  return s;
}

}  // namespace pentro
