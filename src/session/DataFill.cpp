// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/DataFill.h"

#include "base/Exceptions.h"
#include "session/FunctionOfT.h"

namespace pentro {

// The line is prepared first because FunctionOfT evaluates what calc has prepared; a false return
// from the fill becomes the error afterwards.
void FillBufferFromLine(Calculator& calc, TDataBuffer& buffer, EditText& edit, FillKind kind,
                        const PollCallback& poll) {
  calc.PrepareLineAsFunction(edit);
  if (!buffer.FillFromFunction(FunctionOfT(calc), kind, poll))
    throw Error(ErrorCode::SomePointsNotComputed);
}

}  // namespace pentro
