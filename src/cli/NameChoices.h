#pragma once

#include <functional>
#include <ostream>
#include <string_view>

#include "units/NameMatch.h"

namespace pentro {

// Tells on err that a name given to a command is ambiguous, with the names it may stand for
// (nameOf gives the name of a choice); false when the lookup had no choices to list.
bool PrintNameChoices(std::ostream& err, std::string_view given, const NameLookup& lookup,
                      const std::function<std::string_view(int)>& nameOf);

}  // namespace pentro
