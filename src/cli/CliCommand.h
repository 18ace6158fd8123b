// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string_view>

namespace pentro {

class CliSession;
struct CliCommand;

// Runs a command given the rest of the line after its words. A failure leaves as an exception (a
// CliError, or a catalogue error) that the line loop reports.
using CommandHandler = void (*)(CliSession& cli, const CliCommand& command, std::string_view rest);

// A ":" command of pentrovane-cli: a row of the command table, from which the dispatch, ":help",
// the man page and the bash completion are made, and against which docs/CLI.md is checked.
struct CliCommand {
  // The words after ":" that select it: one, or a word and the word of one of its forms.
  std::string_view name;
  // How it is written, as the command table of docs/CLI.md writes it; empty for a word that is no
  // command of its own (a shortcut of another, or what a word's forms do not take).
  std::string_view synopsis;
  CommandHandler run;
  // What ":help" says of it, "\n" breaking the lines.
  std::string_view help = {};
  // The synopsis ":help" shows instead of its own, for an entry that stands for several forms.
  // A command with neither help nor helpSynopsis is listed in the entry above it.
  std::string_view helpSynopsis = {};
};

// The families of commands, each in a file of its own, in the order of ":help".
// The angle mode, the result format and the user functions (CalcCommands.cpp).
std::span<const CliCommand> CalcCommands();
// Unit conversion and physical constants (UnitCommands.cpp).
std::span<const CliCommand> UnitCommands();
// Integral, sum, zero, derivative and polynomial roots (MethodCommands.cpp).
std::span<const CliCommand> MethodCommands();
// The integer engine of the computer-math panel (IntCommands.cpp).
std::span<const CliCommand> IntCommands();
// The data buffer (DataCommands.cpp).
std::span<const CliCommand> DataCommands();
// Sample parameters and regression of the data buffer (SampleCommands.cpp).
std::span<const CliCommand> SampleCommands();
// Graphs as SVG files and histogram counts (PlotCommands.cpp).
std::span<const CliCommand> PlotCommands();
// The matrices and vectors (MatCommands.cpp).
std::span<const CliCommand> MatCommands();
// The generators' seed, the variables, the status file and the session (SessionCommands.cpp).
std::span<const CliCommand> SessionCommands();

}  // namespace pentro
