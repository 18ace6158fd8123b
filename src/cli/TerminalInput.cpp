// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/TerminalInput.h"

#include <editline/readline.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string_view>
#include <vector>

#include "cli/HistoryFile.h"
#include "expr/TokenTable.h"

namespace pentro {

namespace {

// The line editor's callbacks are plain functions: they reach the calculator through this.
const CalcState* completionState = nullptr;

// Characters that end a name: every operator and separator of the language.
char kWordBreaks[] = " \t+-*/^()=,<>!&|;:'\"\\~`{}#";

bool IsNameStart(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The names Tab may complete to: built-in and user functions, and the defined variables.
std::vector<std::string> CompletionNames(const CalcState& state) {
  std::vector<std::string> names;
  for (int code = 0; code < tok::kCount; ++code) {
    const bool function = ArgumentCount(code) > 0;
    const bool variable = IsOperand(code) && code >= tok::kT && state.IsDefined(code);
    if (!function && !variable) continue;
    const std::string_view name = state.TokenName(code);
    if (!name.empty() && IsNameStart(name[0])) names.emplace_back(name);
  }
  return names;
}

// The names of the completion under way and the next one to try.
std::vector<std::string> names;
std::size_t next = 0;

// The generator that the editor calls for each match until it returns null.
char* NextMatch(const char* text, int first) {
  if (first == 0) {
    names = completionState ? CompletionNames(*completionState) : std::vector<std::string>();
    next = 0;
  }
  const std::size_t length = std::strlen(text);
  while (next < names.size()) {
    const std::string& name = names[next++];
    if (name.compare(0, length, text) == 0) return strdup(name.c_str());
  }
  return nullptr;
}

char* NoMatch(const char*, int) {
  return nullptr;
}

char** Complete(const char* text, int start, int) {
  // Without a name to complete, nothing is offered; the editor never falls back to file names.
  rl_attempted_completion_over = 1;
  if (text[0] == '\0') return nullptr;
  // The name of a ":" command is not an expression's name.
  const std::string_view line(rl_line_buffer, static_cast<std::size_t>(start));
  const std::size_t first = line.find_first_not_of(" \t");
  if (first != std::string_view::npos && line[first] == ':' &&
      line.find_first_of(" \t", first) == std::string_view::npos)
    return nullptr;
  return rl_completion_matches(text, NextMatch);
}

}  // namespace

TerminalInput::TerminalInput(const CalcState& state,
                             std::optional<std::filesystem::path> historyFile)
    : historyFile_(std::move(historyFile)) {
  completionState = &state;
  rl_readline_name = "pentrovane-cli";
  rl_attempted_completion_function = Complete;
  rl_completion_entry_function = NoMatch;
  rl_completer_word_break_characters = kWordBreaks;
  rl_basic_word_break_characters = kWordBreaks;
  stifle_history(kMaxHistoryLines);
  if (historyFile_)
    for (const std::string& line : LoadHistory(*historyFile_))
      add_history(line.c_str());
}

TerminalInput::~TerminalInput() {
  rl_attempted_completion_function = nullptr;
  completionState = nullptr;
}

std::optional<std::string> TerminalInput::ReadLine(const char* prompt) {
  char* read = readline(prompt);
  if (read == nullptr) return std::nullopt;
  std::string line = read;
  std::free(read);
  if (line.empty()) return line;
  add_history(line.c_str());
  if (historyFile_ && !AppendHistory(*historyFile_, line)) {
    std::cerr << "pentrovane-cli: the history cannot be kept in " << historyFile_->string() << '\n';
    historyFile_.reset();
  }
  return line;
}

}  // namespace pentro
