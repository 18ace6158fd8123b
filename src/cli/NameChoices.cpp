// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/NameChoices.h"

#include <string>

#include "cli/CliError.h"

namespace pentro {

// Turns a lookup with two or more choices into a CliError that lists them one to a line; with
// fewer it returns, leaving an unknown name to the caller.
void RefuseAmbiguousName(std::string_view given, const NameLookup& lookup,
                         const std::function<std::string_view(int)>& nameOf) {
  if (lookup.choices.size() < 2) return;
  std::string message = "\"" + std::string(given) + "\" is ambiguous; it may stand for:";
  for (const int choice : lookup.choices)
    message += "\n  " + std::string(nameOf(choice));
  throw CliError(message);
}

}  // namespace pentro
