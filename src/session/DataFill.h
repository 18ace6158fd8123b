// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Poll.h"
#include "expr/Calculator.h"
#include "stats/DataBuffer.h"

namespace pentro {

// Eval: the edit text becomes the current line and the function of t, and the points of the
// kind are computed from it, each at its index. Error 37 when some point could not be computed
// (the others are stored); an error of the line passes on with edit showing what was read, and
// an interruption through poll (SilentAbort) ends the fill, keeping the points computed so far.
void FillBufferFromLine(Calculator& calc, TDataBuffer& buffer, EditText& edit, FillKind kind,
                        const PollCallback& poll);

}  // namespace pentro
