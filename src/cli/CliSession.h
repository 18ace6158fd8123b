#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CliStatusHost.h"
#include "expr/Calculator.h"
#include "expr/Poll.h"
#include "state/StatusFile.h"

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
  void SetFormat(CliFormat format) { format_ = format; }
  void SetPrecise(bool on) { precise_ = on; }
  void SetEcho(bool on) { echo_ = on; }
  // The callback long computations poll; it throws SilentAbort to interrupt the current line.
  void SetPoll(PollCallback poll) {
    poll_ = poll;
    calc_.SetPoll(std::move(poll));
  }

  // Runs one input line (an expression, "V = EXPR", or a ":" command); false when it failed.
  bool RunLine(std::string_view input);
  // True after ":quit".
  bool QuitRequested() const { return quit_; }

  // Loads a status file (one that does not exist leaves the calculator empty); errors go to
  // standard error.
  StatusReport LoadStatusFile(const std::string& path);
  // Saves the whole state as a status file; errors go to standard error.
  StatusReport SaveStatusFile(const std::string& path);

 private:
  bool RunOneLine(std::string_view input);
  bool RunCommand(std::string_view command);
  bool Compute(int variable, std::string_view expression);
  void PrintResult();
  void ReportError(const std::string& message, const EditText& edit);
  bool FieldValues(const std::vector<std::string>& args, std::vector<Real80>& values);
  bool PrepareFunction();
  bool RunNumericCommand(std::string_view name, const std::vector<std::string>& args);
  bool RunRoots(const std::vector<std::string>& args);
  bool RunData(const std::vector<std::string>& args);
  bool RunParam();
  bool RunRegress(const std::vector<std::string>& args);
  void ListStatVariables();
  bool Convert(const std::vector<std::string>& args);
  bool ListUnits(const std::vector<std::string>& args);
  void ListVariables();
  void ListFunctions();
  void PrintHelp();
  std::string ValueText(Real80 x) const;
  int FunctionCode(std::string_view name) const;

  std::ostream& out_;
  std::ostream& err_;
  Calculator calc_;
  Workspace workspace_;
  StatusBlocks blocks_ = workspace_.Blocks(calc_);
  CliStatusHost statusHost_{err_};
  CliFormat format_;
  bool precise_ = false;
  bool echo_ = false;
  bool quit_ = false;
  std::string lastExpression_;  // the previous expression line, f(t) of the numeric commands
  PollCallback poll_;
};

}  // namespace pentro
