// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "expr/CalcState.h"

namespace pentro {

// The line editor of an interactive session: it reads UTF-8 in the user's locale, keeps a
// history of the lines, and completes with Tab the names of the functions and of the defined
// variables of the calculator (never file names). One at a time, as the editor it drives is a
// single one per program.
class TerminalInput {
 public:
  // With a history file, the history starts with its lines and each line read is appended to
  // it; a file that cannot be written is told once and the session goes on without it.
  TerminalInput(const CalcState& state, std::optional<std::filesystem::path> historyFile);
  ~TerminalInput();
  TerminalInput(const TerminalInput&) = delete;
  TerminalInput& operator=(const TerminalInput&) = delete;

  // The next line typed after the prompt; nullopt at the end of input or when a signal ended
  // the read (the caller tells which).
  std::optional<std::string> ReadLine(const char* prompt);

 private:
  std::optional<std::filesystem::path> historyFile_;
};

}  // namespace pentro
