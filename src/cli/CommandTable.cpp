// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CommandTable.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "cli/CommandWords.h"

namespace pentro {

namespace {

using CommandFamily = std::span<const CliCommand> (*)();

// The order here is the order of the table, and so of the help and the command words. The count
// must match the list: one too large leaves a null function for CommandTable() to call.
constexpr std::array<CommandFamily, 9> kFamilies = {
    CalcCommands,   UnitCommands, MethodCommands, IntCommands,     DataCommands,
    SampleCommands, PlotCommands, MatCommands,    SessionCommands,
};

// The column of :help where the entries' texts begin; a longer synopsis stands on its own line.
constexpr std::size_t kHelpIndent = 2;
constexpr std::size_t kHelpTextColumn = 29;

// Names match whole, and the first row wins. The pointer stays good because it points into the
// static table, which is never changed once built.
const CliCommand* CommandNamed(std::string_view name) {
  for (const CliCommand& command : CommandTable())
    if (command.name == name) return &command;
  return nullptr;
}

}  // namespace

const std::vector<CliCommand>& CommandTable() {
  static const std::vector<CliCommand> table = [] {
    std::vector<CliCommand> rows;
    for (const CommandFamily family : kFamilies)
      for (const CliCommand& command : family())
        rows.push_back(command);
    return rows;
  }();
  return table;
}

// For "data load f.x" the word is "data" and the form "load", so the row "data load" gets " f.x"
// as its rest. For "int foo" no row has both words, so the row "int" gets "foo" and can refuse it.
CommandCall FindCommand(std::string_view line) {
  CommandCall call;
  std::string_view rest = line;
  call.word = NextWord(rest);
  // The word of a form is read as the arguments are: it may be quoted.
  std::string_view afterForm = rest;
  const std::optional<std::string> form = NextArg(afterForm);
  if (form && !form->empty()) {
    call.command = CommandNamed(std::string(call.word) + ' ' + *form);
    call.rest = afterForm;
  }
  if (call.command == nullptr) {
    call.command = CommandNamed(call.word);
    call.rest = rest;
  }
  return call;
}

CliError UnknownCommand(std::string_view word) {
  return CliError("unknown command :" + std::string(word) + " (:help lists the commands)");
}

CliError Usage(const CliCommand& command, std::string_view note) {
  std::string message = "usage: " + std::string(command.synopsis);
  if (!note.empty()) message += " " + std::string(note);
  return CliError(message);
}

std::vector<HelpEntry> HelpEntries() {
  std::vector<HelpEntry> entries;
  for (const CliCommand& command : CommandTable()) {
    // A row with neither text stays out: "data save" is shown only within the help synopsis of
    // "data load".
    if (command.help.empty() && command.helpSynopsis.empty()) continue;
    entries.push_back(
        {command.helpSynopsis.empty() ? command.synopsis : command.helpSynopsis, command.help});
  }
  return entries;
}

std::string HelpText() {
  std::string text =
      "Each line is an expression computed into t, or V = EXPR computed into the letter "
      "variable V;\na line that begins with # is a comment.\nCommands:\n";
  for (const HelpEntry& entry : HelpEntries()) {
    text += std::string(kHelpIndent, ' ');
    text += entry.synopsis;
    const std::size_t width = kHelpIndent + entry.synopsis.size();
    // The first line of the text follows a synopsis that leaves room for it, at least two blanks
    // after it; the others stand in the column.
    bool first = width <= kHelpTextColumn;
    std::string_view lines = entry.text;
    if (lines.empty() || !first) text += '\n';
    while (!lines.empty()) {
      const std::size_t end = std::min(lines.find('\n'), lines.size());
      // A synopsis of 14 characters makes width 16 and gets 13 blanks; one of 27 makes width 29
      // and still gets 2, so its text starts past the column. From 28 on the text moves to the
      // next line.
      text += first ? std::string(std::max(kHelpTextColumn, width + 2) - width, ' ')
                    : std::string(kHelpTextColumn, ' ');
      text += lines.substr(0, end);
      text += '\n';
      // The last line may have no newline to skip, so the step is held to what is left;
      // remove_prefix beyond the size is undefined.
      lines.remove_prefix(std::min(end + 1, lines.size()));
      first = false;
    }
  }
  return text;
}

std::vector<std::string_view> CommandWords() {
  std::vector<std::string_view> words;
  for (const CliCommand& command : CommandTable()) {
    // The bare "data" row has no synopsis, yet its word is still listed through "data load".
    if (command.synopsis.empty()) continue;
    const std::string_view word = command.name.substr(0, command.name.find(' '));
    if (std::find(words.begin(), words.end(), word) == words.end()) words.push_back(word);
  }
  return words;
}

}  // namespace pentro
