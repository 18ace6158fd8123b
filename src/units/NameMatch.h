// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pentro {

// A name folded for matching: ASCII letters in lower case, and the UTF-8 symbols that the
// program's fonts draw from ASCII stand-ins ("°", "²", "³", "·") replaced by those stand-ins,
// so that "°celsius" and "\Celsius" fold alike.
std::string FoldedName(std::string_view name);

// True when two names are equal after folding.
bool SameName(std::string_view a, std::string_view b);

// A name looked up in a table of names: the number it names, or none; when it is the prefix of
// several names, their numbers, in table order.
struct NameLookup {
  std::optional<int> found;
  std::vector<int> choices;
};

// Looks a name up among the names first..last: a name equal to it after folding wins; otherwise
// the one name that starts with it, both read without brackets, glyphs or their stand-ins
// ("planck" names "Planck constant h [J·s]", "celsius" names "\Celsius").
NameLookup LookUpName(std::string_view name, int first, int last,
                      const std::function<std::string_view(int)>& nameOf);

}  // namespace pentro
