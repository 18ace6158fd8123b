// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "base/Real80.h"

// The unit table of the conversion: eleven categories, each a row with factor 0 carrying the
// category's name, followed by its units. A unit's factor is its size in the category's base
// unit, the first unit after the category row. The backslash of a temperature unit is drawn as
// the degree sign by the program's fonts.
namespace pentro {

// The categories, numbered in table order.
enum class UnitCategory : int {
  Area = 1,
  Energy = 2,
  Force = 3,
  Length = 4,
  Mass = 5,
  Power = 6,
  Pressure = 7,
  Speed = 8,
  Temperature = 9,
  Time = 10,
  Volume = 11,
};

// Number of categories.
inline constexpr int kUnitCategoryCount = 11;

// Longest unit or category name.
inline constexpr std::size_t kUnitNameLength = 16;

// One row: a unit's factor and name, or factor 0 and a category's name.
struct UnitRow {
  Real80 factor;
  std::string_view name;
};

// The factors are the exact definitions (NIST SP 811, appendix B; the SI of 2019; the IAU's
// astronomical unit of 2012), or exact quotients of them. A factor written as a quotient of two
// decimals is stored as that quotient rounded once to extended precision, so both operands are
// scaled to integers, which extended holds exactly. The parsec, 648000/pi astronomical units, is
// written to 32 digits (mpmath). The sidereal day and the sidereal and tropical years have no
// exact definition; their factors agree with SP 811's to the seven digits it gives.
inline constexpr std::array<UnitRow, 108> kUnitTable = {{
    {0, "Area"},
    {1, "sq.meters"},
    {100, "ares"},
    {4046.8564224L, "acres"},
    {10000, "hectares"},
    {0.0001L, "sq.centimeters"},
    {0.09290304L, "sq.feet"},
    {0.00064516L, "sq.inches"},
    {1000000, "sq.kilometers"},
    {2589988.110336L, "sq.miles"},
    {0.000001L, "sq.millimeters"},
    {0.83612736L, "sq.yards"},
    {0, "Energy"},
    {1, "joules"},
    {1055.05585262L, "Btu (int)"},
    {4.1868L, "calories (int)"},
    {1E-7L, "ergs"},
    {1.602176634E-19L, "electron-volts"},
    {3600000, "kilowatt-hours"},
    {9.80665L, "meters*kG.force"},
    {105506000, "therms (EEC)"},
    {0, "Force"},
    {1, "newtons"},
    {0.00001L, "dynes"},
    {9.80665L, "kG force"},
    {4.4482216152605L, "pounds force"},
    {0.138254954376L, "poundals"},
    {0, "Length"},
    {1, "meters"},
    {1E-10L, "Angstroms"},
    {149597870700.0L, "astron.units"},
    {0.01L, "centimeters"},
    {1.8288L, "fathoms"},
    {0.3048L, "feet"},
    {0.0254L, "inches"},
    {1000, "kilometers"},
    {9460730472580800.0L, "light years"},
    {1609.344L, "miles"},
    {1852, "miles (naut)"},
    {0.001L, "millimeters"},
    {30856775814913672.789139379578L, "parsecs"},  // 648000/pi au,
    {0.9144L, "yards"},
    {0, "Mass"},
    {1, "kilograms"},
    {0.0002L, "carats"},
    {0.00006479891L, "grains"},
    {0.001L, "grams"},
    {0.45359237L, "pounds"},
    {0.3732417216L, "pounds (troy)"},
    {0.028349523125L, "ounces"},
    {0.0311034768L, "ounces (troy)"},
    {1000, "tons (metr.)"},
    {1016.0469088L, "tons (long)"},
    {907.18474L, "tons (short)"},
    {0, "Power"},
    {1, "watts"},
    {13558179483314004.0L / 36000000000000000000.0L,
     "ft*lb.force/hr"},                        // 0.3048 * 4.4482216152605 / 3600,
    {1.3558179483314004L, "ft*lb.force/sec"},  // 0.3048 * 4.4482216152605,
    {745.69987158227022L, "horsepower(FPS)"},  // 550 ft*lb.force/sec,
    {735.49875L, "horsepower(MKS)"},           // 75 m*kG.force/sec,
    {980665.0L / 360000000, "m*kG.force/hr"},  // 9.80665 / 3600
    {9.80665L, "m*kG.force/sec"},
    {0, "Pressure"},
    {1, "pascals"},
    {101325, "atmosph.(phys)"},
    {98066.5L, "atmosph.(tech)"},
    {100000, "bars"},
    {3386.388640341L, "inches mercury"},
    {248.84L, "inches water"},
    {133.322387415L, "mm mercury"},
    {44482216152605.0L / 6451600000, "pounds/sq.inch"},  // 4.4482216152605 / 0.0254^2,
    {101325.0L / 760, "torrs (0\\C)"},                   // 101325 / 760,
    {0, "Speed"},
    {1, "meters/second"},
    {0.3048L, "feet/second"},
    {1852.0L / 3600, "knots"},      // 1852 / 3600
    {10.0L / 36, "kilometers/hr"},  // 1 / 3.6
    {0.44704L, "miles/hour"},
    {299792458, "light speeds"},
    {0, "Temperature"},
    {1, "\\Celsius"},
    {1, "kelvins"},
    {5.0L / 9, "\\Fahrenheit"},  // 5 / 9
    {0, "Time"},
    {1, "seconds"},
    {86400, "days"},
    {86164.09L, "days (sidereal)"},
    {3600, "hours"},
    {60, "minutes"},
    {31556952, "years"},
    {31557600, "years(Julian)"},
    {31558152.96L, "years(sidereal)"},
    {31556926.08L, "years(tropical)"},
    {0, "Volume"},
    {1, "cu.meters"},
    {0.158987294928L, "barrels (oil)"},
    {0.03523907016688L, "bushels"},  // 2150.42 cu.inches,
    {0.000016387064L, "cu.inches"},
    {0.028316846592L, "cu.feet"},
    {0.003785411784L, "gallons (US)"},  // 231 cu.inches,
    {0.00454609L, "gallons (UK)"},
    {0.001L, "liters"},
    {0.0000284130625L, "ounces (UK fl)"},       // 1/160 gallon (UK),
    {0.0000295735295625L, "ounces (US fl)"},    // 1/128 gallon (US),
    {0.000550610471357500L, "pints (US dry)"},  // 1/64 bushel,
    {0.000473176473L, "pints (US liq)"},        // 1/8 gallon (US),
    {0.00110122094271500L, "quarts (US dry)"},  // 1/32 bushel,
    {0.000946352946L, "quarts (US liq)"},       // 1/4 gallon (US),
}};

// Offsets of the temperature units, by position in their category: the value of 0 in each unit
// is this many units below the base unit's 0.
inline constexpr std::array<Real80, 3> kTemperatureOffsets = {0, 273.15L, 32};

// A category's place in the table: the row of its name and the number of units after it.
struct CategoryRows {
  int nameRow;
  int unitCount;
};

// The rows of category c (1..11); nameRow is -1 for another c.
constexpr CategoryRows RowsOfCategory(int c) {
  int seen = 0;
  for (int row = 0; row < static_cast<int>(kUnitTable.size()); ++row) {
    if (kUnitTable[row].factor != 0) continue;
    if (++seen != c) continue;
    int count = 0;
    while (row + 1 + count < static_cast<int>(kUnitTable.size()) &&
           kUnitTable[row + 1 + count].factor != 0)
      ++count;
    return {row, count};
  }
  return {-1, 0};
}

}  // namespace pentro
