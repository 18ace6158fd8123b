// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/PhysicalConstants.h"

#include "units/NameMatch.h"

namespace pentro {

// Finds constants by name under their numbers 0..8, which index the table directly; an ambiguous
// prefix gives no number here, only choices below.
std::optional<int> FindConstant(std::string_view name) {
  return LookUpConstant(name).found;
}

NameLookup LookUpConstant(std::string_view name) {
  return LookUpName(name, 0, kPhysicalConstantCount - 1,
                    [](int i) { return kPhysicalConstants[static_cast<std::size_t>(i)].name; });
}

}  // namespace pentro
