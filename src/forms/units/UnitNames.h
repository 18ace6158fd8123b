// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <span>
#include <string_view>

// The engine's unit, category and constant names in the current language. The engines keep them
// in English, which also chooses the unit or constant: the windows translate only what they show.
namespace pentro {

// A category or unit name of the unit table (context "Units"), shown in the current language.
QString UnitText(std::string_view english);
// A physical constant's name with its unit (context "Constants"), shown in the current language.
QString ConstantText(std::string_view english);

// The English names the translations know, in table order: every name of the unit table, and
// every constant's name.
std::span<const char* const> UnitNameTexts();
std::span<const char* const> ConstantNameTexts();

}  // namespace pentro
