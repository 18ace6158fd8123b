// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "expr/CalcState.h"

namespace pentro {

// Tokenizes a line in state 0, checks its token sequence, marks unary signs and sets priorities
// (state 2). On a syntax error the caret goes to the failing token and the error passes on.
void CheckSyntax(Line& line, const CalcState& names);

// Checks a token sequence of n tokens; throws Syntax_Error at the failing token index.
void CheckSequence(TokenSequence& seq);

// Links a checked sequence into its expression tree and fills its used-operand set.
void Link(TokenSequence& seq);

// Brings a line to state 3 (linked), tokenizing and checking it as needed.
void Compile(Line& line, const CalcState& names);

}  // namespace pentro
