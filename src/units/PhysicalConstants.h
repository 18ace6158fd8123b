#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "base/Real80.h"
#include "units/NameMatch.h"

// The physical constants offered for the last result, in SI units (UTF-8 names).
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
    {6.022045E26L, "Avogadro const. [1/kmol]"},
    {1.380662E-23L, "Boltzmann constant [J/K]"},
    {1.6021892E-19L, "Electron charge [C]"},
    {9.109534E-31L, "Electron mass [kg]"},
    {6.672E-11L, "Gravity constant [N\u00B7m\u00B2/kg\u00B2]"},
    {6.626176E-34L, "Planck constant h [J\u00B7s]"},
    {1.6726485E-27L, "Proton mass [kg]"},
    {1.097373177E7L, "Rydberg constant [1/m]"},
    {299792458, "Speed of light [m/s]"},
}};

// The number of the constant with this name, matched without regard to case ("·" and "²" may
// also be given as the program's ASCII stand-ins), or by an unambiguous prefix (LookUpName).
std::optional<int> FindConstant(std::string_view name);
// The same lookup, with the constants that an ambiguous prefix names.
NameLookup LookUpConstant(std::string_view name);

}  // namespace pentro
