// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/NameMatch.h"

#include <array>

namespace pentro {

namespace {

struct StandIn {
  std::string_view symbol;
  char ascii;
};

constexpr std::array<StandIn, 4> kStandIns = {{
    {"\u00B0", '\\'},
    {"\u00B2", '{'},
    {"\u00B3", '}'},
    {"\u00B7", '\x7F'},
}};

}  // namespace

std::string FoldedName(std::string_view name) {
  std::string folded;
  folded.reserve(name.size());
  for (std::size_t i = 0; i < name.size(); ++i) {
    bool replaced = false;
    for (const StandIn& s : kStandIns) {
      if (name.substr(i, s.symbol.size()) == s.symbol) {
        folded += s.ascii;
        // The symbols take two bytes each in UTF-8: this skips one and the loop's own increment
        // the other.
        i += s.symbol.size() - 1;
        replaced = true;
        break;
      }
    }
    if (replaced) continue;
    const char c = name[i];
    folded += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return folded;
}

bool SameName(std::string_view a, std::string_view b) {
  return FoldedName(a) == FoldedName(b);
}

namespace {

// A folded name without brackets, glyph stand-ins and the language's other glyphs: what a
// person types for it at a terminal.
std::string PlainName(std::string_view name) {
  constexpr std::string_view kDropped = "[](){}\\~`'\"\x7F";
  std::string plain;
  // Folding comes first, so a degree sign is already a backslash here and is dropped with the
  // rest.
  for (const char c : FoldedName(name))
    if (kDropped.find(c) == std::string_view::npos) plain += c;
  return plain;
}

}  // namespace

NameLookup LookUpName(std::string_view name, int first, int last,
                      const std::function<std::string_view(int)>& nameOf) {
  NameLookup lookup;
  for (int i = first; i <= last; ++i)
    if (SameName(nameOf(i), name)) {
      lookup.found = i;
      return lookup;
    }
  const std::string plain = PlainName(name);
  // An empty string is a prefix of every name, so input made only of dropped characters must stop
  // here.
  if (plain.empty()) return lookup;
  for (int i = first; i <= last; ++i) {
    const std::string candidate = PlainName(nameOf(i));
    if (candidate == plain) {
      // "torrs 0c" names "torrs (0\C)" even beside a longer name it starts.
      lookup.choices.assign(1, i);
      break;
    }
    if (candidate.starts_with(plain)) lookup.choices.push_back(i);
  }
  // A lone candidate becomes the result, so found and choices are never both filled. Among the
  // mass units "pound" leaves choices 5 and 6, while "pounds" already matched unit 5 exactly
  // above.
  if (lookup.choices.size() == 1) {
    lookup.found = lookup.choices.front();
    lookup.choices.clear();
  }
  return lookup;
}

}  // namespace pentro
