// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CommandWords.h"

namespace pentro {

// Cuts command text into words by moving the caller's view past each piece taken, so repeated
// calls walk the line. Trim and NextWord return views into the caller's text, NextArg a copy
// without its quotes, and SplitArgs repeats NextArg until none is left.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

std::string_view NextWord(std::string_view& s) {
  s = Trim(s);
  std::size_t n = 0;
  while (n < s.size() && s[n] != ' ' && s[n] != '\t')
    ++n;
  const std::string_view word = s.substr(0, n);
  s = Trim(s.substr(n));
  return word;
}

std::optional<std::string> NextArg(std::string_view& s) {
  std::size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
    ++i;
  if (i >= s.size()) {
    s = {};
    return std::nullopt;
  }
  std::string arg;
  // A quote counts only at the start of an argument: a"b stays as typed. An empty pair gives an
  // empty argument, not nullopt, and without a closing quote the argument runs to the end.
  if (s[i] == '"' || s[i] == '\'') {
    const char quote = s[i++];
    while (i < s.size() && s[i] != quote)
      arg.push_back(s[i++]);
    if (i < s.size()) ++i;
  } else {
    while (i < s.size() && s[i] != ' ' && s[i] != '\t')
      arg.push_back(s[i++]);
  }
  s.remove_prefix(i);
  return arg;
}

std::vector<std::string> SplitArgs(std::string_view s) {
  std::vector<std::string> args;
  while (std::optional<std::string> arg = NextArg(s))
    args.push_back(std::move(*arg));
  return args;
}

}  // namespace pentro
