// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/LinearCommands.h"

namespace pentro {

void ComputeLinearOperation(Session& session, const TLinOperation& op) {
  // Lends the calculator's variables to the operation by reference, for this call only.
  CalcScalars scalars(session.Calc());
  session.Engines().Linear().ExecuteOperation(op, scalars);
}

}  // namespace pentro
