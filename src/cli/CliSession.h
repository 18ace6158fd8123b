// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/FileLock.h"
#include "base/Poll.h"
#include "cli/CliStatusHost.h"
#include "expr/Calculator.h"
#include "session/Session.h"

namespace pentro {

class CliError;

// The result format of the terminal: a kind 0..10 and the digits of fixed and exponent forms.
struct CliFormat {
  int kind = 0;
  int digits = 16;
};

// Where a line came from: the name of its file ("<stdin>" for standard input) and its number.
struct LinePlace {
  std::string_view file;
  std::size_t line = 0;
};

// Reads "KIND" or "KIND:DIGITS" (or "KIND DIGITS" split by the caller) into a format.
std::optional<CliFormat> ParseFormat(std::string_view kind, std::string_view digits);

// One run of pentrovane-cli: a calculator, the output options and the line loop, which runs each
// line and reports its failure on standard error. The commands of the command table work through
// the members below "The commands' side".
class CliSession {
 public:
  CliSession(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}

  Calculator& Calc() { return calc_; }
  Session& Work() { return session_; }
  void SetFormat(CliFormat format) { format_ = format; }
  void SetPrecise(bool on) { precise_ = on; }
  void SetEcho(bool on) { echo_ = on; }
  // Results print their values alone, and the notes of commands are left out.
  void SetQuiet(bool on) { quiet_ = on; }
  bool Quiet() const { return quiet_; }
  // The callback long computations poll; it throws SilentAbort to interrupt the current line.
  void SetPoll(PollCallback poll) { session_.SetPoll(std::move(poll)); }

  // Runs one input line (an expression, "V = EXPR", a ":" command, or a "#" comment, which does
  // nothing); false when it failed, the failure written to standard error, after "FILE:LINE: "
  // when the line has a place.
  bool RunLine(std::string_view input, std::optional<LinePlace> place = std::nullopt);
  // Refuses a line of a file too long to be read whole, as a line that failed.
  bool RefuseLongLine(const std::string& line, std::optional<LinePlace> place = std::nullopt);
  // True after ":quit".
  bool QuitRequested() const { return quit_; }

  // Loads a status file (one that does not exist leaves the calculator empty); false when it was
  // refused, its messages written to standard error.
  bool LoadStatusFile(const std::string& path);
  // Saves the whole state as a status file (a file that the load refused is kept aside first,
  // and its new name told); false when the save failed, its messages written to standard error.
  bool SaveStatusFile(const std::string& path);

  // The commands' side.
  std::ostream& Out() { return out_; }
  // Where a command tells what it did besides its results (a count, a range): standard output,
  // or nowhere under --quiet.
  std::ostream& Note() { return quiet_ ? discard_ : out_; }
  // Prints a named result, "NAME = VALUE" (just VALUE under --quiet); value is a value's text.
  void PrintNamed(std::string_view name, const std::string& value);
  void RequestQuit() { quit_ = true; }
  // The text of a value in the result format, or with 21 digits under --precise.
  std::string ValueText(Real80 x) const;
  // Prints the result display's text; throws when the format cannot show the value, which stays
  // stored.
  void PrintResult();
  // The values of numeric fields, each an expression; a failing one is reported at its caret.
  std::vector<Real80> FieldValues(const std::vector<std::string>& fields);
  // Makes the previous expression line the function of t of the numeric commands.
  void PrepareFunction();
  // The previous expression line; empty before the first.
  const std::string& LastExpression() const { return lastExpression_; }
  // The code of a variable written by its name ("t", a letter in either case, "mx", ...), or 0.
  int VariableCode(std::string_view name) const;
  // The status file's load, save and Clear all; a failure throws with the messages. A file other
  // than the run's own status file is locked for the time of its load or save, and one that
  // another program holds is refused.
  void LoadStatus(const std::string& path);
  void SaveStatus(const std::string& path);
  // The status file whose lock the run holds (given with --status).
  void SetOwnStatusFile(const std::string& path) { ownStatusFile_ = path; }
  void ClearAll() { session_.Reset(statusHost_); }

 private:
  // Runs a step of the line loop; false when it failed, reported as the failures of lines are.
  template <class Step>
  bool Guarded(Step&& step, std::optional<LinePlace> place = std::nullopt);
  void Report(const CliError& failure, const std::optional<LinePlace>& place);
  void RunOneLine(std::string_view input);
  void RunCommand(std::string_view command);
  void Compute(int variable, std::string_view expression);
  void Echo(const EditText& edit);

  std::ostream& out_;
  std::ostream& err_;
  std::ostream discard_{nullptr};  // a stream without a buffer writes nothing
  Session session_;
  Calculator& calc_ = session_.Calc();
  CliStatusHost statusHost_;
  CliFormat format_;
  bool precise_ = false;
  bool echo_ = false;
  bool quiet_ = false;
  bool quit_ = false;
  std::filesystem::path ownStatusFile_;  // empty without --status
  std::string lastExpression_;  // the previous expression line, f(t) of the numeric commands
};

}  // namespace pentro
