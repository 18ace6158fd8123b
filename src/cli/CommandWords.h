// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The words of a command line of pentrovane-cli.
namespace pentro {

// s without its leading and trailing blanks (and a trailing carriage return).
std::string_view Trim(std::string_view s);

// Splits off the first blank-separated word of s.
std::string_view NextWord(std::string_view& s);

// Splits off the first argument of s, read as SplitArgs reads it; nullopt when none is left.
std::optional<std::string> NextArg(std::string_view& s);

// Splits command arguments at blanks; a quoted argument ("..." or '...') may hold blanks.
std::vector<std::string> SplitArgs(std::string_view s);

}  // namespace pentro
