// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "expr/Calculator.h"
#include "linalg/LinOperation.h"
#include "linalg/ScalarVariables.h"
#include "session/Session.h"

// The linear-algebra commands that the panel and the terminal share.
namespace pentro {

// The calculator's variables as the operations read their scalars and store a scalar result.
class CalcScalars : public ScalarVariables {
 public:
  explicit CalcScalars(Calculator& calc) : calc_(calc) {}
  Real80 ScalarValue(int code) const override { return calc_.State().Value(code); }
  void StoreScalar(int code, Real80 value) override { calc_.SetVariableAndList(code, value); }

 private:
  Calculator& calc_;
};

// Carries out a complete operation record on the session's objects and variables; a scalar
// result goes into its variable, which becomes defined. On an error nothing changes.
void ComputeLinearOperation(Session& session, const TLinOperation& op);

}  // namespace pentro
