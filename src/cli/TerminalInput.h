#pragma once

#include <optional>
#include <string>

#include "expr/CalcState.h"

namespace pentro {

// The line editor of an interactive session: it reads UTF-8 in the user's locale, keeps a
// history of the session's lines, and completes with Tab the names of the functions and of the
// defined variables of the calculator (never file names). One at a time, as the editor it drives
// is a single one per program.
class TerminalInput {
 public:
  explicit TerminalInput(const CalcState& state);
  ~TerminalInput();
  TerminalInput(const TerminalInput&) = delete;
  TerminalInput& operator=(const TerminalInput&) = delete;

  // The next line typed after the prompt; nullopt at the end of input or when a signal ended
  // the read (the caller tells which).
  std::optional<std::string> ReadLine(const char* prompt);
};

}  // namespace pentro
