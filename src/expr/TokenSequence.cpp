// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/TokenSequence.h"

#include "expr/TokenTable.h"

namespace pentro {

TokenRecord TokenRecord::Make(int c) {
  TokenRecord r;
  r.code = static_cast<std::uint8_t>(c);
  r.priority = static_cast<std::uint8_t>(BindingClass(c));
  r.valid = c == tok::kStart ? 1 : 0;
  return r;
}

void TokenSequence::Clear() {
  count = 0;
  used.Clear();
  records.fill(TokenRecord{});
  records[0] = TokenRecord::Make(tok::kStart);
  // The old plan's indexes refer to the records just erased; built stays false until BuildPlan
  // runs again.
  plan = EvalPlan{};
}

bool TokenSequence::Contains(int code) const {
  // The second bound keeps the index inside records even if count is larger than the array.
  for (int i = 1; i <= count && i < kSequenceRecords; ++i)
    if (records[static_cast<std::size_t>(i)].code == code) return true;
  return false;
}

}  // namespace pentro
