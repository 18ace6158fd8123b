// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cli/CliSession.h"

namespace pentro {

// A source of lines: one LINE (an argument or "-e EXPR"), or the lines of a file ("-f FILE";
// "-" is standard input).
struct CliInput {
  enum class Kind { Line, File };
  Kind kind = Kind::Line;
  std::string text;  // the line, or the file's name
};

// What the command line of pentrovane-cli asks for.
struct CliOptions {
  enum class Action { Run, Help, Version, Unusable };
  Action action = Action::Run;
  std::string problem;           // what made the options unusable
  std::vector<CliInput> inputs;  // in the order given; none: standard input
  std::optional<std::string> statusFile;
  std::optional<int> angleMode;  // 0 radians, 1 degrees
  std::optional<CliFormat> format;
  bool precise = false;
  bool echo = false;
  bool quiet = false;
  bool history = true;  // the interactive history file
};

// Reads the arguments after the program's name. Options come first; "--" ends them, and so does
// the first LINE, after which every argument is a line ("2 --2" computes "--2"). "-e EXPR" adds
// EXPR as a line and "-f FILE" the lines of FILE, neither ending the options.
CliOptions ParseOptions(std::span<const char* const> args);

// The text of --help.
extern const char* const kCliHelp;

}  // namespace pentro
