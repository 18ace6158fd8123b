// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string_view>

#include "units/NameMatch.h"

namespace pentro {

// Refuses a name given to a command that is ambiguous: throws a CliError with the names it may
// stand for (nameOf gives the name of a choice). Does nothing when the lookup has no choices to
// list.
void RefuseAmbiguousName(std::string_view given, const NameLookup& lookup,
                         const std::function<std::string_view(int)>& nameOf);

}  // namespace pentro
