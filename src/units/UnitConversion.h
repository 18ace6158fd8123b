// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

#include "base/Real80.h"
#include "units/NameMatch.h"

// Conversion between the units of one category of the unit table. Categories are numbered
// 1..11 and units 1-based within their category, the base unit first; an index outside these
// ranges raises Error 50.
namespace pentro {

// The name of category c.
std::string_view CategoryName(int category);
// The number of units of category c.
int UnitCount(int category);
// The name of unit u of category c.
std::string_view UnitName(int category, int unit);
// The size of unit u of category c in the category's base unit.
Real80 UnitFactor(int category, int unit);

// The number of the category with this name, matched without regard to case, or by an
// unambiguous prefix (LookUpName).
std::optional<int> FindCategory(std::string_view name);
// The position of the unit with this name in category c, matched as FindCategory does.
std::optional<int> FindUnit(int category, std::string_view name);
// The same lookups, with the categories or units that an ambiguous prefix names.
NameLookup LookUpCategory(std::string_view name);
NameLookup LookUpUnit(int category, std::string_view name);

// value in unit from, expressed in unit to of the same category; temperatures go through the
// offsets of their scales. ArithmeticFault when value is not finite or the result overflows.
Real80 ConvertUnit(int category, int from, int to, Real80 value);

}  // namespace pentro
