// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/CliCommand.h"
#include "cli/CliError.h"

namespace pentro {

// Every command of pentrovane-cli, family after family, in the order of ":help".
const std::vector<CliCommand>& CommandTable();

// What the words of a ":" line select: the command (nullptr when none does), the first word,
// and the rest of the line after the command's words.
struct CommandCall {
  const CliCommand* command = nullptr;
  std::string_view word;
  std::string_view rest;
};

// Looks up the command of a ":" line (without its ":"). A word with forms of its own (":data
// load") is looked up with the argument after it first, then alone.
CommandCall FindCommand(std::string_view line);

// The failure of a word that names no command, or of a command given words it does not take.
CliError UnknownCommand(std::string_view word);

// The usage message of a command: its synopsis and a note on its fields.
CliError Usage(const CliCommand& command, std::string_view note = {});

// An entry of ":help": the synopsis it shows and its text, "\n" breaking the lines.
struct HelpEntry {
  std::string_view synopsis;
  std::string_view text;
};

// The entries of ":help", in order.
std::vector<HelpEntry> HelpEntries();

// The text of ":help": an introduction and the entries, their texts in a column.
std::string HelpText();

// The words that begin the commands, each once, in the order of the table.
std::vector<std::string_view> CommandWords();

}  // namespace pentro
