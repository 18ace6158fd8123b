// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/UnitConversion.h"

#include "base/Exceptions.h"
#include "numlib/FpFlags.h"
#include "units/NameMatch.h"
#include "units/UnitTable.h"

namespace pentro {

namespace {

// Turns category and unit numbers, both counted from 1, into rows of the unit table, and converts
// values by way of the base unit. The accessors check their numbers before they read a row, and
// the lookups and the conversion are built on those accessors. The assertions tie the table to its
// constants at compile time, so a row added without its offset or a wrong category count stops the
// build.
static_assert(RowsOfCategory(kUnitCategoryCount).nameRow >= 0, "eleven categories");
static_assert(RowsOfCategory(kUnitCategoryCount + 1).nameRow < 0, "no twelfth category");
static_assert(RowsOfCategory(static_cast<int>(UnitCategory::Temperature)).unitCount ==
                  static_cast<int>(kTemperatureOffsets.size()),
              "an offset for every temperature unit");

constexpr bool NamesFit() {
  for (const UnitRow& row : kUnitTable)
    if (row.name.empty() || row.name.size() > kUnitNameLength) return false;
  return true;
}
static_assert(NamesFit(), "unit names have 1..16 characters");

CategoryRows CheckedCategory(int category) {
  if (category < 1 || category > kUnitCategoryCount) throw Error(ErrorCode::CallQvr);
  return RowsOfCategory(category);
}

const UnitRow& CheckedUnit(int category, int unit) {
  const CategoryRows rows = CheckedCategory(category);
  if (unit < 1 || unit > rows.unitCount) throw Error(ErrorCode::CallQvr);
  // The units follow their category's name row, so no 1 is subtracted: Energy has its name in row
  // 12, and its unit 1, joules, is row 13.
  return kUnitTable[rows.nameRow + unit];
}

}  // namespace

std::string_view CategoryName(int category) {
  return kUnitTable[CheckedCategory(category).nameRow].name;
}

int UnitCount(int category) {
  return CheckedCategory(category).unitCount;
}

std::string_view UnitName(int category, int unit) {
  return CheckedUnit(category, unit).name;
}

Real80 UnitFactor(int category, int unit) {
  return CheckedUnit(category, unit).factor;
}

std::optional<int> FindCategory(std::string_view name) {
  return LookUpCategory(name).found;
}

std::optional<int> FindUnit(int category, std::string_view name) {
  return LookUpUnit(category, name).found;
}

NameLookup LookUpCategory(std::string_view name) {
  return LookUpName(name, 1, kUnitCategoryCount, [](int c) { return CategoryName(c); });
}

NameLookup LookUpUnit(int category, std::string_view name) {
  return LookUpName(name, 1, UnitCount(category),
                    [category](int u) { return UnitName(category, u); });
}

Real80 ConvertUnit(int category, int from, int to, Real80 value) {
  // Fetching both factors also checks both positions, which the offset table below is indexed with
  // unchecked.
  const Real80 fromFactor = UnitFactor(category, from);
  const Real80 toFactor = UnitFactor(category, to);
  const bool temperature = category == static_cast<int>(UnitCategory::Temperature);
  // A quiet not-a-number or an infinity would pass through the arithmetic without a flag.
  if (IsNotFinite(value)) throw ArithmeticFault();
  return FpGuarded([&] {
    Real80 v = value;
    // Each offset is in its own unit's degrees, so it comes off before the scaling and the
    // target's goes on after it: 212 Fahrenheit gives 180, times 5/9 is 100, plus 273.15 is 373.15
    // kelvins.
    if (temperature) v -= kTemperatureOffsets[from - 1];
    v = v * fromFactor / toFactor;
    if (temperature) v += kTemperatureOffsets[to - 1];
    return v;
  });
}

}  // namespace pentro
