// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DesktopOptions.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace pentro {

namespace {

// Qt's options that take a value, and those that do not, as QGuiApplication and QApplication
// read them.
constexpr std::array<std::string_view, 14> kQtValueOptions = {
    "platform",    "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "display",       "name",   "session",
    "style",       "stylesheet",         "geometry",      "title",
};
constexpr std::array<std::string_view, 4> kQtFlagOptions = {"reverse", "widgetcount", "nograb",
                                                            "dograb"};

// The whole name must match, so "-platform=xcb" is not found under "platform" and ends as an
// unknown option.
bool Among(std::string_view name, std::span<const std::string_view> names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Starts from a fresh result, so a file name read before the problem is dropped.
DesktopOptions Unusable(std::string problem) {
  DesktopOptions options;
  options.action = DesktopOptions::Action::Unusable;
  options.problem = std::move(problem);
  return options;
}

}  // namespace

const char* const kDesktopHelp =
    "Usage: pentrovane [OPTION ...] [FILE]\n"
    "Pentrovane, a scientific calculator.\n"
    "\n"
    "Options:\n"
    "  -h, --help     Prints this help and exits.\n"
    "  --help-all     Prints this help and the options of Qt, and exits.\n"
    "  -v, --version  Prints the version and exits.\n"
    "\n"
    "Arguments:\n"
    "  FILE           A status file (.pnv) to open instead of the default one; the work is\n"
    "                 saved back to it at exit.\n";

// Begins with an empty line because it is printed straight after kDesktopHelp.
const char* const kDesktopQtHelp =
    "\n"
    "Options of Qt:\n"
    "  -platform NAME           The platform plugin (xcb, wayland, offscreen, ...).\n"
    "  -platformpluginpath DIR  A folder of platform plugins.\n"
    "  -platformtheme NAME      The platform theme.\n"
    "  -plugin NAME             An extra plugin to load.\n"
    "  -qwindowgeometry GEOM    The main window's geometry (WxH+X+Y).\n"
    "  -qwindowicon FILE        The windows' icon.\n"
    "  -qwindowtitle TITLE      The main window's title.\n"
    "  -display DISPLAY         The X display.\n"
    "  -style NAME              The widget style.\n"
    "  -stylesheet FILE         A style sheet for the widgets.\n"
    "  -reverse                 Lays the windows out from right to left.\n";

const char* const kDesktopUsage = "usage: pentrovane [OPTION ...] [FILE] (--help tells more)\n";

// Arguments are read from left to right and the first decisive one ends the reading: "--help
// --bogus" gives Help, while "--bogus --help" gives Unusable.
DesktopOptions ReadDesktopOptions(std::span<char* const> args) {
  DesktopOptions options;
  bool optionsEnd = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    // The size test must come before front(), which is undefined on an empty view. It also makes a
    // lone "-" a file name.
    if (optionsEnd || arg.size() < 2 || arg.front() != '-') {
      // An empty file stands for none named yet, so an empty argument does not use up the one
      // place.
      if (!options.file.empty()) return Unusable("one status file at most");
      options.file = std::string(arg);
      continue;
    }
    // Only the first "--" is dropped; a later one meets optionsEnd above and is taken as a file
    // name.
    if (arg == "--") {
      optionsEnd = true;
      continue;
    }
    if (arg == "-h" || arg == "--help" || arg == "-?") {
      options.action = DesktopOptions::Action::Help;
      return options;
    }
    if (arg == "--help-all") {
      options.action = DesktopOptions::Action::HelpAll;
      return options;
    }
    if (arg == "-v" || arg == "--version") {
      options.action = DesktopOptions::Action::Version;
      return options;
    }
    // Both "-style" and "--style" give "style" here; arg keeps its dashes for the messages below.
    const std::string_view name = arg.substr(arg.starts_with("--") ? 2 : 1);
    if (Among(name, kQtValueOptions)) {
      // Stepping i past the value keeps it from being read as the file: in "-style Fusion a.pnv"
      // the loop goes on at a.pnv. The value is not examined, so "-style --help" takes "--help" as
      // the style's name. When the option comes last, i reaches args.size() and there is no value
      // to skip.
      if (++i == args.size()) return Unusable("option " + std::string(arg) + " needs a value");
      continue;
    }
    if (Among(name, kQtFlagOptions)) continue;
    return Unusable("unknown option " + std::string(arg));
  }
  return options;
}

}  // namespace pentro
