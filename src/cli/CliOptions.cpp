// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliOptions.h"

#include <string_view>

namespace pentro {

// Turns the program's arguments into one CliOptions record in a single pass from left to right,
// and holds the help text. The first loop of ParseOptions reads options until "--", the first
// plain argument or the end; the second takes whatever is left as lines. Both append to the same
// list, so lines and files run in the order given. An unusable option, --help and --version return
// at once, and arguments after them are not looked at.
const char* const kCliHelp =
    "usage: pentrovane-cli [OPTION ...] [--] [LINE ...]\n"
    "Computes each LINE and each line of the files of -f, or each line of standard input when\n"
    "there are none, as an expression line of the Pentrovane calculator and prints its result.\n"
    "\n"
    "  --deg, --rad            angle mode (radians unless told)\n"
    "  --format KIND[:DIGITS]  result format: default fixed exp fraction dms deg min sec ftin\n"
    "                          lboz hms; DIGITS 1..16 for fixed and exp\n"
    "  --precise               every result with 21 significant digits\n"
    "  --echo                  prints each line as the calculator read it first\n"
    "  --quiet                 prints only the values of results, one a line\n"
    "  --status FILE           loads the status file FILE first and saves the work back to it\n"
    "  -e EXPR                 computes EXPR as a LINE; may be given several times\n"
    "  -f FILE                 runs the lines of FILE (- for standard input) in order; may be\n"
    "                          given several times\n"
    "  --no-history            the prompt neither reads nor writes the history file\n"
    "  --help                  this text\n"
    "  --version               the version\n"
    "  --                      ends the options; so does the first LINE\n"
    "\n"
    "Lines that begin with \":\" are commands (\":help\" lists them); lines that begin with \"#\"\n"
    "are comments. Errors in the lines of a file or of standard input begin with FILE:LINE:.\n"
    "Exit status: 0 when every line succeeded, 1 when one failed, a file could not be read or\n"
    "the status file could not be loaded or saved, 2 for unusable options.\n";

namespace {

// Starts from a fresh record, so options and inputs read before the problem are dropped and just
// the action and the problem are set.
CliOptions Unusable(std::string problem) {
  CliOptions options;
  options.action = CliOptions::Action::Unusable;
  options.problem = std::move(problem);
  return options;
}

}  // namespace

CliOptions ParseOptions(std::span<const char* const> args) {
  CliOptions options;
  std::size_t i = 0;
  // The value of an option given as "--name VALUE" or "--name=VALUE"; nullopt when missing.
  auto value = [&](std::string_view arg, std::string_view name) -> std::optional<std::string> {
    // Relies on takes() having matched, so the character after the name is "=". For
    // "--format=fixed:4" the name has 8 characters and the value starts at 9; "--status=" gives an
    // empty string, not nullopt.
    if (arg.size() > name.size()) return std::string(arg.substr(name.size() + 1));
    if (i + 1 >= args.size()) return std::nullopt;
    // Moves i onto the value, so that the loop's own step goes past it. The value is taken even
    // when it begins with "--".
    return std::string(args[++i]);
  };
  // Asking for "=" right after the name keeps a longer word such as "--formats" from passing as
  // "--format".
  auto takes = [](std::string_view arg, std::string_view name) {
    return arg == name ||
           (arg.starts_with(name) && arg.size() > name.size() && arg[name.size()] == '=');
  };
  for (; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--") {
      // The break skips the loop's own step; without this one "--" itself would become the first
      // line.
      ++i;
      break;
    }
    if (arg == "-e") {
      if (i + 1 >= args.size()) return Unusable("-e needs an expression");
      options.inputs.push_back({CliInput::Kind::Line, args[++i]});
    } else if (arg == "-f") {
      // An empty file name is refused here, while -e accepts an empty expression.
      if (i + 1 >= args.size() || args[i + 1][0] == '\0') return Unusable("-f needs a file name");
      options.inputs.push_back({CliInput::Kind::File, args[++i]});
    } else if (arg.size() < 2 || !arg.starts_with("--")) {
      // A single dash is enough to get here: "-5" and "-" are lines, not unknown options. i stays
      // on this argument, so the second loop begins with it.
      break;  // the first LINE
    } else if (arg == "--deg" || arg == "--rad") {
      options.angleMode = arg == "--deg" ? 1 : 0;
    } else if (arg == "--precise") {
      options.precise = true;
    } else if (arg == "--echo") {
      options.echo = true;
    } else if (arg == "--quiet") {
      options.quiet = true;
    } else if (arg == "--no-history") {
      options.history = false;
    } else if (arg == "--help") {
      options.action = CliOptions::Action::Help;
      return options;
    } else if (arg == "--version") {
      options.action = CliOptions::Action::Version;
      return options;
    } else if (takes(arg, "--status")) {
      const std::optional<std::string> file = value(arg, "--status");
      // Refuses both a missing value, "--status" as the last argument, and the empty one of
      // "--status=".
      if (!file || file->empty()) return Unusable("--status needs a file name");
      options.statusFile = *file;
    } else if (takes(arg, "--format")) {
      const std::optional<std::string> kind = value(arg, "--format");
      if (!kind) return Unusable("--format needs a format");
      // The digits can only follow a colon here: in "--format fixed 4" the "4" becomes the first
      // LINE.
      options.format = ParseFormat(*kind, {});
      if (!options.format) return Unusable("unknown format " + *kind);
    } else {
      return Unusable("unknown option " + std::string(arg));
    }
  }
  for (; i < args.size(); ++i)
    options.inputs.push_back({CliInput::Kind::Line, args[i]});
  return options;
}

}  // namespace pentro
