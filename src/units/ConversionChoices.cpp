// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/ConversionChoices.h"

#include "base/Exceptions.h"
#include "units/UnitConversion.h"

namespace pentro {

namespace {

// Keeps, for the run, one From and one To position per category, counted from 1 as in the unit
// table but stored in arrays indexed from 0. Reads turn a category into an index through the range
// check here, while Remember relies on the check in UnitCount.
int CategoryIndex(int category) {
  if (category < 1 || category > kUnitCategoryCount) throw Error(ErrorCode::CallQvr);
  return category - 1;
}

}  // namespace

ConversionChoices::ConversionChoices() {
  for (int c = 1; c <= kUnitCategoryCount; ++c) {
    // The table above names only units of its own category.
    from_[c - 1] = FindUnit(c, kInitialChoices[c - 1].from).value_or(1);
    to_[c - 1] = FindUnit(c, kInitialChoices[c - 1].to).value_or(1);
  }
}

int ConversionChoices::From(int category) const {
  return from_[CategoryIndex(category)];
}

int ConversionChoices::To(int category) const {
  return to_[CategoryIndex(category)];
}

void ConversionChoices::Remember(int category, int from, int to) {
  // UnitCount throws for a category outside 1..11, so the indexing below stays in range. All
  // checks come before the first assignment, so a rejected call leaves the earlier choices
  // untouched.
  const int count = UnitCount(category);
  if (from < 1 || from > count || to < 1 || to > count) throw Error(ErrorCode::CallQvr);
  category_ = category;
  from_[category - 1] = from;
  to_[category - 1] = to;
}

}  // namespace pentro
