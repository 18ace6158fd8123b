// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of pentrovane-cli on the session as a whole: the generators' seed, the lists of
// variables and user functions, the status file, Clear all, the help and the end.
#include <ostream>

#include "base/Exceptions.h"
#include "cli/CliSession.h"
#include "cli/CommandTable.h"
#include "cli/CommandWords.h"
#include "expr/Glyphs.h"
#include "expr/Lexer.h"

namespace pentro {

namespace {

// Only the number of arguments is checked here; the value is handed to the generator as it was
// evaluated.
void Reseed(CliSession& cli, const CliCommand& command, std::string_view rest) {
  const std::vector<std::string> args = SplitArgs(rest);
  if (args.size() != 1) throw Usage(command, "(a whole number)");
  cli.Work().Engines().Generator().ReseedWhole(cli.FieldValues(args)[0]);
}

void Variables(CliSession& cli, const CliCommand& command, std::string_view rest) {
  if (!rest.empty()) throw UnknownCommand(command.name);
  const CalcState& state = cli.Calc().State();
  for (int c = tok::kT; c <= tok::kLastStat; ++c) {
    if (!state.IsDefined(c)) continue;
    std::string value;
    // The error is caught for each variable by itself, so a value that cannot be written shows its
    // message in its place and the list goes on.
    try {
      value = cli.ValueText(state.Value(c));
    } catch (const Error& e) {
      value = e.Message();
    }
    cli.Out() << state.TokenName(c) << " = " << value << '\n';
  }
}

// A function that is named but not yet defined is listed as its name and an equals sign with
// nothing after it.
void Functions(CliSession& cli, const CliCommand& command, std::string_view rest) {
  if (!rest.empty()) throw UnknownCommand(command.name);
  const CalcState& state = cli.Calc().State();
  std::ostream& out = cli.Out();
  for (int c = tok::kFirstUser; c <= tok::kLastUser; ++c) {
    const UserFunction& f = state.Function(c);
    // An empty name marks a free slot.
    if (f.name.empty()) continue;
    out << f.name << " = ";
    if (f.defined) {
      // The name and equals sign are already written when the body fails to convert, so the
      // message completes the same line and the newline below ends it in both cases.
      try {
        out << LanguageToTerminal(TokensToText(f.body, state));
      } catch (const Error& e) {
        out << e.Message();
      }
    }
    out << '\n';
  }
}

// Serves two entries of the table and tells them apart by the command's name: "load" loads, and
// any other name that is given this handler saves.
void StatusFile(CliSession& cli, const CliCommand& command, std::string_view rest) {
  const std::vector<std::string> args = SplitArgs(rest);
  // An empty file name is refused like a missing one.
  if (args.size() != 1 || args[0].empty()) throw Usage(command);
  if (command.name == "load")
    cli.LoadStatus(args[0]);
  else
    cli.SaveStatus(args[0]);
}

// With anything after the word, nothing is cleared.
void Clear(CliSession& cli, const CliCommand& command, std::string_view rest) {
  if (!rest.empty()) throw UnknownCommand(command.name);
  cli.ClearAll();
}

void Help(CliSession& cli, const CliCommand&, std::string_view) {
  cli.Out() << HelpText();
}

// Only records the request. The loops in main.cpp test it after each line they run and leave, so a
// status file given as an option is still saved afterwards.
void Quit(CliSession& cli, const CliCommand&, std::string_view) {
  cli.RequestQuit();
}

// "?" and "q" are second words for help and quit: they share the handlers but have an empty
// synopsis and no description.
constexpr CliCommand kCommands[] = {
    {"reseed", ":reseed N", Reseed, "restarts the random generators from seed N"},
    {"vars", ":vars", Variables, "lists the defined variables"},
    {"funcs", ":funcs", Functions, "lists the user functions"},
    {"load", ":load FILE", StatusFile, "loads a status file (the whole working state)"},
    {"save", ":save FILE", StatusFile, "saves the whole working state as a status file"},
    {"clear", ":clear", Clear, "clears lines, variables, user functions and data"},
    {"help", ":help", Help, "this list"},
    {"?", "", Help},
    {"quit", ":quit", Quit, "ends the session"},
    {"q", "", Quit},
};

}  // namespace

// The span refers to the constant table above, which lives as long as the program, so callers may
// keep it.
std::span<const CliCommand> SessionCommands() {
  return kCommands;
}

}  // namespace pentro
