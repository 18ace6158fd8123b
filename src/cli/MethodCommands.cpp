// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of pentrovane-cli that apply a numerical method to the previous expression line as
// f(t), and the polynomial roots.
#include <array>
#include <ostream>

#include "base/Exceptions.h"
#include "cli/CliSession.h"
#include "cli/CommandTable.h"
#include "cli/CommandWords.h"
#include "numeric/RootsCommands.h"
#include "session/NumericCommand.h"

namespace pentro {

namespace {

// A method's operation and how many fields it takes, by the command's name.
struct Method {
  // Matched against the command's name, so it must be spelt as in kCommands; without a match
  // RunMethod would do nothing.
  std::string_view name;
  NumericOperation op;
  // At most 3, the size of the array that RunMethod fills.
  std::size_t fields;
};

constexpr Method kMethods[] = {
    {"integ", NumericOperation::Integral, 3},
    {"sum", NumericOperation::Sum, 3},
    {"zero", NumericOperation::Zero, 3},
    {"deriv", NumericOperation::Derivative, 2},
};

// One handler serves four commands; the table row supplies the operation and the exact number of
// fields.
void RunMethod(CliSession& cli, const CliCommand& command, std::string_view rest) {
  const std::vector<std::string> args = SplitArgs(rest);
  for (const Method& method : kMethods) {
    if (method.name != command.name) continue;
    if (args.size() != method.fields) throw Usage(command, "(each field an expression)");
    // The fields are evaluated before the function is prepared, so a bad field ends the command
    // first.
    const std::vector<Real80> values = cli.FieldValues(args);
    cli.PrepareFunction();
    // Starts as zeros: "deriv" fills two fields and passes 0 as the third.
    std::array<Real80, 3> fields{};
    for (std::size_t i = 0; i < values.size(); ++i)
      fields[i] = values[i];
    RunNumericCommand(cli.Calc(), method.op, fields, cli.Work().Poll());
    cli.PrintResult();
  }
}

void Roots(CliSession& cli, const CliCommand& command, std::string_view rest) {
  const std::vector<std::string> args = SplitArgs(rest);
  if (args.size() < 2 || args.size() > 5) throw Usage(command, "(coefficients of t^0 .. t^4)");
  const std::vector<Real80> values = cli.FieldValues(args);
  // The coefficients go into the roots panel's record as the panel's cells do, then Solve.
  TRootsRecord& record = cli.Work().Records().roots;
  // Every cell is written, so no coefficient of an earlier equation survives. ":roots 6 -5 1"
  // stores 6, -5, 1 and zeros after them.
  for (std::size_t k = 0; k < record.Coefficients.size(); ++k)
    record.Coefficients[k] = k < values.size() ? values[k] : Real80{0};
  // Taken from the stored coefficients and not from the number of arguments, so it must follow the
  // loop above.
  record.Degree = static_cast<std::uint16_t>(CoefficientDegree(record));
  try {
    SolveRootsRecord(record);
  } catch (const ArithmeticFault&) {
    // The solver's fault becomes an Error, the form in which this code reports its other
    // calculation failures.
    throw Error(ErrorCode::Arithmetic);
  }
  const int real = record.RealCount;
  const int rows = record.RootRows;
  const auto root = [](int i) { return "t" + std::to_string(i + 1); };
  // The real roots fill the first rows and are numbered from t1.
  for (int i = 0; i < real; ++i)
    cli.PrintNamed(root(i), cli.ValueText(record.Roots[static_cast<std::size_t>(i)]));
  // After them each complex pair takes two rows, the real part and then the imaginary part. With 1
  // real root and 3 rows, rows 1 and 2 (counted from 0) give t2 = re + im i and t3 = re - im i.
  for (int i = real; i + 1 < rows; i += 2) {
    const std::string re = cli.ValueText(record.Roots[static_cast<std::size_t>(i)]);
    const std::string im = cli.ValueText(record.Roots[static_cast<std::size_t>(i + 1)]);
    cli.PrintNamed(root(i), re + " + " + im + "i");
    cli.PrintNamed(root(i + 1), re + " - " + im + "i");
  }
}

constexpr CliCommand kCommands[] = {
    {"integ", ":integ LOWER UPPER ACCURACY", RunMethod,
     "integral of the previous expression line in t"},
    {"sum", ":sum FIRST LAST STEP", RunMethod, "sum of the previous line over t"},
    {"zero", ":zero X1 X2 ACCURACY", RunMethod, "zero of the previous line between X1 and X2"},
    {"deriv", ":deriv X H", RunMethod, "derivative of the previous line at X, first step H"},
    {"roots", ":roots C0 C1 [C2 [C3 [C4]]]", Roots,
     "roots of C4 t^4 + ... + C1 t + C0 = 0, kept as the\n"
     "roots panel keeps them"},
};

}  // namespace

std::span<const CliCommand> MethodCommands() {
  // The span refers to the static table and copies nothing.
  return kCommands;
}

}  // namespace pentro
