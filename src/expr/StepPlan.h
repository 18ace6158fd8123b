// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "expr/TokenSequence.h"
#include "expr/TokenTable.h"

namespace pentro {

// True for the conditionals "ifz", "ifp", "ifn".
inline constexpr bool IsConditional(int code) {
  return code >= tok::kIfz && code <= tok::kIfn;
}

// Fills the plan of a linked sequence: the records that depend on the argument, a random draw
// or a user-function call, in operand order, and the flat steps that compute them.
void BuildPlan(TokenSequence& seq);

}  // namespace pentro
