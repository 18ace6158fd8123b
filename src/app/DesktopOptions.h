// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>

namespace pentro {

// What the command line of the desktop program asks for. It is read before the application
// object is made, so that --help and --version need no display.
struct DesktopOptions {
  enum class Action {
    Run,       // start the program, with file when it is not empty
    Help,      // print kDesktopHelp and end
    HelpAll,   // print kDesktopHelp and kDesktopQtHelp and end
    Version,   // print the version and end
    Unusable,  // print problem and the usage line and end with 2
  };
  Action action = Action::Run;
  // The status file named on the command line, as given; empty for the default one.
  std::string file;
  // Why the command line cannot be used.
  std::string problem;
};

// Reads the arguments after the program's name. Qt's own options (-platform NAME, -style NAME,
// -reverse and the like, with one dash or two) are let through for the application object.
DesktopOptions ReadDesktopOptions(std::span<char* const> args);

// The text of --help.
extern const char* const kDesktopHelp;
// The options of Qt that --help-all adds.
extern const char* const kDesktopQtHelp;
// The line printed after the problem of an unusable command line.
extern const char* const kDesktopUsage;

}  // namespace pentro
