// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of pentrovane-cli on the calculator itself: the angle mode, the result format and
// the user functions.
#include <ostream>

#include "base/Exceptions.h"
#include "cli/CliSession.h"
#include "cli/CommandTable.h"
#include "cli/CommandWords.h"
#include "expr/Glyphs.h"

namespace pentro {

namespace {

// The code of the user function of that name, or 0.
int FunctionCode(const CalcState& state, std::string_view name) {
  // An unused slot has an empty name, so an empty search name is ruled out; otherwise it would
  // match the first free slot instead of giving 0.
  for (int c = tok::kFirstUser; c <= tok::kLastUser; ++c)
    if (!name.empty() && state.Function(c).name == name) return c;
  return 0;
}

// Serves two rows of the table and tells them apart by the name of the row it was called for:
// "deg" gives 1, "rad" gives 0.
void AngleMode(CliSession& cli, const CliCommand& command, std::string_view rest) {
  if (!rest.empty()) throw UnknownCommand(command.name);
  cli.Calc().State().angleMode = command.name == "deg" ? 1 : 0;
}

// A third word leaves rest non-empty and is refused like an unknown kind. Both "fixed 4" and
// "fixed:4" work, as ParseFormat splits the second itself; the session's format changes only once
// the whole line has been accepted.
void SetResultFormat(CliSession& cli, const CliCommand& command, std::string_view rest) {
  const std::string_view kind = NextWord(rest);
  const std::string_view digits = NextWord(rest);
  const std::optional<CliFormat> format = rest.empty() ? ParseFormat(kind, digits) : std::nullopt;
  if (!format)
    throw CliError(
        "usage: " + std::string(command.synopsis) +
        ", KIND one of default fixed exp fraction dms deg min sec ftin lboz hms, DIGITS 1..16");
  cli.SetFormat(*format);
}

// Redefines the function that already has this name, or else takes the first slot without a name.
void Define(CliSession& cli, const CliCommand& command, std::string_view rest) {
  Calculator& calc = cli.Calc();
  CalcState& state = calc.State();
  const std::string name(NextWord(rest));
  if (name.empty() || rest.empty()) throw Usage(command);
  int code = FunctionCode(state, name);
  // The test of code in the loop condition skips the search when the name is already in use and
  // stops it at the first free slot.
  for (int c = tok::kFirstUser; code == 0 && c <= tok::kLastUser; ++c)
    if (state.Function(c).name.empty()) code = c;
  if (code == 0) throw CliError("All twelve user functions are in use; :kill one first");
  state.SetUserFunctionName(code, name);
  EditText edit{std::string(rest), static_cast<int>(rest.size())};
  try {
    calc.StoreEdit(edit);
    state.DefineUserFunction(code);
  } catch (const Error& e) {
    // A function that was only just named keeps no name without a body.
    if (!state.Function(code).defined) state.Function(code).name.clear();
    throw CliError::AtEdit(e, edit.text.size() <= kLineTextCapacity ? calc.LoadEdit() : edit);
  }
}

// The whole rest of the line is the name, so a second word makes it unknown. ShowUserFunction has
// to run before LoadEdit, from whose text the body is printed.
void Show(CliSession& cli, const CliCommand&, std::string_view rest) {
  CalcState& state = cli.Calc().State();
  const int code = FunctionCode(state, rest);
  if (code == 0 || !state.Function(code).defined)
    throw Token_Error(ErrorCode::UndefinedUserFunction, 0, rest);
  state.ShowUserFunction(code);
  cli.Out() << LanguageToTerminal(cli.Calc().LoadEdit().text) << '\n';
}

// Functions are looked up before variables: ":kill a" kills a function named a if there is one,
// and otherwise the variable A.
void Kill(CliSession& cli, const CliCommand&, std::string_view rest) {
  CalcState& state = cli.Calc().State();
  if (const int code = FunctionCode(state, rest); code != 0)
    state.KillUserFunction(code);
  else if (const int var = cli.VariableCode(rest); var != 0)
    state.Undefine(var);
  else
    throw Token_Error(ErrorCode::UndefinedVariable, 0, rest);
}

// The row of "rad" has no help of its own and is listed in the entry above it, so it must stay
// directly below "deg".
constexpr CliCommand kCommands[] = {
    {.name = "deg",
     .synopsis = ":deg",
     .run = AngleMode,
     .help = "angle mode",
     .helpSynopsis = ":deg, :rad"},
    {"rad", ":rad", AngleMode},
    {"format", ":format KIND [DIGITS]", SetResultFormat,
     "result format: default fixed exp fraction dms deg min sec\n"
     "ftin lboz hms; DIGITS 1..16 for fixed and exp"},
    {"def", ":def NAME EXPR", Define, "defines user function NAME with body EXPR in t"},
    {"show", ":show NAME", Show, "shows the body of a user function"},
    {"kill", ":kill NAME", Kill, "kills a user function, or a variable"},
};

}  // namespace

std::span<const CliCommand> CalcCommands() {
  return kCommands;
}

}  // namespace pentro
