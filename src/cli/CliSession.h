#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Poll.h"
#include "cli/CliStatusHost.h"
#include "expr/Calculator.h"
#include "session/Session.h"

namespace pentro {

// The result format of the terminal: a kind 0..10 and the digits of fixed and exponent forms.
struct CliFormat {
  int kind = 0;
  int digits = 16;
};

// Reads "KIND" or "KIND:DIGITS" (or "KIND DIGITS" split by the caller) into a format.
std::optional<CliFormat> ParseFormat(std::string_view kind, std::string_view digits);

// One run of pentrovane-cli: a calculator, the output options and the line loop.
class CliSession {
 public:
  CliSession(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}

  Calculator& Calc() { return calc_; }
  Session& Work() { return session_; }
  void SetFormat(CliFormat format) { format_ = format; }
  void SetPrecise(bool on) { precise_ = on; }
  void SetEcho(bool on) { echo_ = on; }
  // The callback long computations poll; it throws SilentAbort to interrupt the current line.
  void SetPoll(PollCallback poll) { session_.SetPoll(std::move(poll)); }

  // Runs one input line (an expression, "V = EXPR", or a ":" command); false when it failed.
  bool RunLine(std::string_view input);
  // True after ":quit".
  bool QuitRequested() const { return quit_; }

  // Loads a status file (one that does not exist leaves the calculator empty); errors go to
  // standard error.
  StatusReport LoadStatusFile(const std::string& path);
  // Saves the whole state as a status file (a file that the load refused is kept aside first,
  // and its new name told); errors go to standard error.
  StatusReport SaveStatusFile(const std::string& path);

 private:
  // A ":" command: its name and its handler, which takes the command's name and the rest of the
  // line and tells whether the command succeeded.
  struct Command {
    std::string_view name;
    bool (CliSession::*run)(std::string_view name, std::string_view rest);
  };
  static const Command kCommands[];

  bool RunOneLine(std::string_view input);
  bool RunCommand(std::string_view command);
  bool UnknownCommand(std::string_view name);
  bool Quit(std::string_view name, std::string_view rest);
  bool AngleMode(std::string_view name, std::string_view rest);
  bool SetResultFormat(std::string_view name, std::string_view rest);
  bool Define(std::string_view name, std::string_view rest);
  bool Show(std::string_view name, std::string_view rest);
  bool Kill(std::string_view name, std::string_view rest);
  bool NumericMethod(std::string_view name, std::string_view rest);
  bool Roots(std::string_view name, std::string_view rest);
  bool IntCommand(std::string_view name, std::string_view rest);
  bool Data(std::string_view name, std::string_view rest);
  bool Param(std::string_view name, std::string_view rest);
  bool Regress(std::string_view name, std::string_view rest);
  // :mat, the matrices and vectors (MatCommands.cpp).
  bool Matrices(std::string_view name, std::string_view rest);
  bool MatOperation(std::string_view words);
  void PrintObject(LinObject object);
  // :plot and :histogram, the graphs as SVG files (GraphCommands.cpp).
  bool Plot(std::string_view name, std::string_view rest);
  bool Histogram(std::string_view name, std::string_view rest);
  bool PlotFunctionFile(const std::string& file, const std::vector<Real80>& limits);
  bool PlotDataFile(const std::string& file, const std::vector<Real80>& limits);
  bool PlotHistogramFile(const std::string& file);
  bool Reseed(std::string_view name, std::string_view rest);
  bool ConvertResult(std::string_view name, std::string_view rest);
  bool Units(std::string_view name, std::string_view rest);
  bool Constant(std::string_view name, std::string_view rest);
  bool StatusFileCommand(std::string_view name, std::string_view rest);
  bool Clear(std::string_view name, std::string_view rest);
  bool Variables(std::string_view name, std::string_view rest);
  bool Functions(std::string_view name, std::string_view rest);
  bool Help(std::string_view name, std::string_view rest);
  bool Compute(int variable, std::string_view expression);
  // Prints the result display's text; false (after the message) when the format cannot show it.
  bool PrintResult();
  void ReportError(const std::string& message, const EditText& edit);
  bool FieldValues(const std::vector<std::string>& args, std::vector<Real80>& values);
  bool PointValues(const std::vector<std::string>& args, std::vector<Real80>& values);
  bool PrepareFunction();
  void ListStatVariables();
  void PrintIntTop();
  std::string ValueText(Real80 x) const;
  int FunctionCode(std::string_view name) const;

  std::ostream& out_;
  std::ostream& err_;
  Session session_;
  Calculator& calc_ = session_.Calc();
  CliStatusHost statusHost_{err_};
  CliFormat format_;
  bool precise_ = false;
  bool echo_ = false;
  bool quit_ = false;
  std::string lastExpression_;  // the previous expression line, f(t) of the numeric commands
};

}  // namespace pentro
