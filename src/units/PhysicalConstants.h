// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "base/Real80.h"
#include "units/NameMatch.h"

// The physical constants offered for the last result, in SI units (UTF-8 names): the CODATA 2018
// values, exact where the SI of 2019 defines them (Avogadro, Boltzmann, the electron charge,
// Planck, the speed of light).
namespace pentro {

// One constant: its value and its name with the unit in brackets.
struct PhysicalConstant {
  Real80 value;
  std::string_view name;
};

// Number of constants.
inline constexpr int kPhysicalConstantCount = 9;

// The constants, numbered 0..8 as the items of the constants menu.
inline constexpr std::array<PhysicalConstant, kPhysicalConstantCount> kPhysicalConstants = {{
    {6.02214076E26L, "Avogadro const. [1/kmol]"},
    {1.380649E-23L, "Boltzmann constant [J/K]"},
    {1.602176634E-19L, "Electron charge [C]"},
    {9.1093837015E-31L, "Electron mass [kg]"},
    {6.67430E-11L, "Gravity constant [N\u00B7m\u00B2/kg\u00B2]"},
    {6.62607015E-34L, "Planck constant h [J\u00B7s]"},
    {1.67262192369E-27L, "Proton mass [kg]"},
    {10973731.568160L, "Rydberg constant [1/m]"},
    {299792458, "Speed of light [m/s]"},
}};

// The number of the constant with this name, matched without regard to case ("·" and "²" may
// also be given as the program's ASCII stand-ins), or by an unambiguous prefix (LookUpName).
std::optional<int> FindConstant(std::string_view name);
// The same lookup, with the constants that an ambiguous prefix names.
NameLookup LookUpConstant(std::string_view name);

}  // namespace pentro
