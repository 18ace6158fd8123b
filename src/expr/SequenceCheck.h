// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "expr/TokenSequence.h"

namespace pentro {

// True when a sequence read from a file has its count, codes and links in range.
bool IsSequenceInRange(const TokenSequence& seq);

// True when the links of a sequence form an expression tree the evaluator can walk: every
// operand is linked back to its node, each node has the operands its code needs, and nothing
// else is reachable from the end record.
bool IsWellFormedTree(const TokenSequence& seq);

}  // namespace pentro
