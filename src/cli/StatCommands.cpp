// The commands of pentrovane-cli that work on a function of t or on the data buffer.
#include <ostream>

#include "base/Exceptions.h"
#include "cli/CliSession.h"
#include "cli/CommandWords.h"
#include "expr/Glyphs.h"
#include "numeric/NumericInput.h"
#include "numeric/RootsCommands.h"
#include "session/FunctionOfT.h"
#include "session/NumericCommand.h"
#include "session/StatCommands.h"

namespace pentro {

namespace {

// One row of the table that NumericMethod searches by name; usage is printed when the number of
// arguments differs from fields.
struct NumericCommand {
  std::string_view name;
  NumericOperation op;
  std::size_t fields;
  std::string_view usage;
};

// A row may ask for at most three fields, as NumericMethod copies them into an array of three.
constexpr NumericCommand kNumericCommands[] = {
    {"integ", NumericOperation::Integral, 3, ":integ LOWER UPPER ACCURACY"},
    {"sum", NumericOperation::Sum, 3, ":sum FIRST LAST STEP"},
    {"zero", NumericOperation::Zero, 3, ":zero X1 X2 ACCURACY"},
    {"deriv", NumericOperation::Derivative, 2, ":deriv X H"},
};

}  // namespace

// Evaluates the arguments from left to right. The first that fails is reported with its own text
// and caret and ends the loop, so values then holds just the results before it.
bool CliSession::FieldValues(const std::vector<std::string>& args, std::vector<Real80>& values) {
  values.clear();
  for (const std::string& arg : args) {
    NumberField field{arg, static_cast<int>(arg.size())};
    try {
      values.push_back(calc_.FieldValue(field));
    } catch (const Error& e) {
      ReportError(e.Message(), EditText{field.text, field.caret});
      return false;
    }
  }
  return true;
}

// Makes the last expression line the f(t) of a numeric command. Errors are reported here against
// that line's text, so the caller has only to stop on false.
bool CliSession::PrepareFunction() {
  if (lastExpression_.empty()) {
    err_ << "There is no previous expression line to use as f(t)\n";
    return false;
  }
  EditText edit{lastExpression_, static_cast<int>(lastExpression_.size())};
  try {
    calc_.PrepareLineAsFunction(edit);
  } catch (const Error& e) {
    ReportError(e.Message(), edit);
    return false;
  }
  return true;
}

bool CliSession::NumericMethod(std::string_view name, std::string_view rest) {
  const std::vector<std::string> args = SplitArgs(rest);
  for (const NumericCommand& command : kNumericCommands) {
    if (command.name != name) continue;
    std::vector<Real80> values;
    if (args.size() != command.fields) {
      err_ << "usage: " << command.usage << " (each field an expression)\n";
      return false;
    }
    // The fields come first: when one fails, the function is not prepared and no computation
    // starts.
    if (!FieldValues(args, values) || !PrepareFunction()) return false;
    // Slots without an argument stay zero: :deriv fills two and leaves the third at 0.
    std::array<Real80, 3> fields{};
    for (std::size_t i = 0; i < values.size(); ++i)
      fields[i] = values[i];
    RunNumericCommand(calc_, command.op, fields, session_.Poll());
    return PrintResult();
  }
  return false;
}

// Coefficients run from the lowest power up: 6, -5 and 1 stand for 6 - 5t + t^2.
bool CliSession::Roots(std::string_view, std::string_view rest) {
  const std::vector<std::string> args = SplitArgs(rest);
  std::vector<Real80> values;
  if (args.size() < 2 || args.size() > 5) {
    err_ << "usage: :roots C0 C1 [C2 [C3 [C4]]] (coefficients of t^0 .. t^4)\n";
    return false;
  }
  if (!FieldValues(args, values)) return false;
  // The coefficients go into the roots panel's record as the panel's cells do, then Solve.
  TRootsRecord& record = session_.Records().roots;
  // Cells past the last argument are zeroed, or coefficients of an earlier solve would stay in the
  // session's record.
  for (std::size_t k = 0; k < record.Coefficients.size(); ++k)
    record.Coefficients[k] = k < values.size() ? values[k] : Real80{0};
  // The degree is worked out from the cells, not from the number of arguments, so they must be
  // filled before this.
  record.Degree = static_cast<std::uint16_t>(CoefficientDegree(record));
  try {
    SolveRootsRecord(record);
  } catch (const ArithmeticFault&) {
    err_ << MessageOfCode(static_cast<int>(ErrorCode::Arithmetic)) << '\n';
    return false;
  }
  const int real = record.RealCount;
  const int rows = record.RootRows;
  for (int i = 0; i < real; ++i)
    out_ << "t" << i + 1 << " = " << ValueText(record.Roots[static_cast<std::size_t>(i)]) << '\n';
  // After the real roots, each pair of cells holds a real and an imaginary part and prints as two
  // conjugate roots. With RealCount 1 and RootRows 3, cells 1 and 2 give t2 and t3.
  for (int i = real; i + 1 < rows; i += 2) {
    const std::string re = ValueText(record.Roots[static_cast<std::size_t>(i)]);
    const std::string im = ValueText(record.Roots[static_cast<std::size_t>(i + 1)]);
    out_ << "t" << i + 1 << " = " << re << " + " << im << "i\n";
    out_ << "t" << i + 2 << " = " << re << " - " << im << "i\n";
  }
  return true;
}

// Takes no arguments: any text after the name makes it an unknown command.
bool CliSession::Param(std::string_view name, std::string_view rest) {
  if (!rest.empty()) return UnknownCommand(name);
  ApplySampleParameters(session_.Engines().Data(), calc_.State());
  ListStatVariables();
  return true;
}

bool CliSession::Regress(std::string_view, std::string_view rest) {
  const std::vector<std::string> args = SplitArgs(rest);
  std::vector<Real80> values;
  if (args.size() != 1) {
    err_ << "usage: :regress DEGREE (1..9)\n";
    return false;
  }
  if (!FieldValues(args, values)) return false;
  const Real80 d = values[0];
  // Whole degrees from 1 to 9 pass; 2.5 fails because the cast gives 2. The range tests stand
  // before the cast, so it is not reached by a NaN or by a value too large for int. A bad degree
  // throws, and handling that is left to the caller.
  if (!(d >= 1 && d <= 9 && d == static_cast<int>(d))) throw Error(ErrorCode::IllegalParameters);
  CoreEngines& core = session_.Engines();
  ApplyRegression(core.Data(), core.Linear(), calc_.State(), static_cast<int>(d));
  ListStatVariables();
  return true;
}

// Goes through the statistical variables in code order and skips those without a value.
void CliSession::ListStatVariables() {
  const CalcState& state = calc_.State();
  for (int c = tok::kFirstStat; c <= tok::kLastStat; ++c)
    if (state.IsDefined(c))
      out_ << state.TokenName(c) << " = " << ValueText(state.Value(c)) << '\n';
}

}  // namespace pentro
