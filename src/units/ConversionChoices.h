// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

#include "units/UnitTable.h"

namespace pentro {

// The From and To units a category offers before the user chose any.
struct InitialChoice {
  std::string_view from;
  std::string_view to;
};

// Initial choices, by category in table order.
inline constexpr std::array<InitialChoice, kUnitCategoryCount> kInitialChoices = {{
    {"sq.feet", "sq.meters"},
    {"kilowatt-hours", "joules"},
    {"pounds force", "newtons"},
    {"feet", "meters"},
    {"pounds", "kilograms"},
    {"horsepower(MKS)", "watts"},
    {"pounds/sq.inch", "pascals"},
    {"miles/hour", "meters/second"},
    {"\\Celsius", "\\Fahrenheit"},
    {"hours", "seconds"},
    {"gallons (US)", "liters"},
}};

// What the conversion remembers for the run: the current category and, per category, the
// From and To positions of the last confirmed conversion. Nothing of it is saved.
class ConversionChoices {
 public:
  // Category 1 and the initial choices.
  ConversionChoices();

  // The current category, 1..11.
  int Category() const { return category_; }
  // The remembered From position of category c; Error 50 for another c.
  int From(int category) const;
  // The remembered To position of category c; Error 50 for another c.
  int To(int category) const;
  // Remembers a confirmed conversion; Error 50 for positions outside the category.
  void Remember(int category, int from, int to);

 private:
  int category_ = 1;
  std::array<int, kUnitCategoryCount> from_{};
  std::array<int, kUnitCategoryCount> to_{};
};

}  // namespace pentro
