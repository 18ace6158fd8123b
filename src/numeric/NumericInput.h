// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "base/Poll.h"
#include "base/Real80.h"
#include "numeric/RealFunction.h"

// The numeric operations of the main panel as computations: the checks that their dialogs make on
// the values entered, and the operation run on those values. The panel (or the terminal program)
// reads the values, calls ComputeNumeric with f = EvalAtT and stores the result into t.
namespace pentro {

// The four numeric operations, numbered as the Tag of their buttons.
enum class NumericOperation : int {
  Integral = 1,
  Derivative = 2,
  Sum = 3,
  Zero = 4,
};

// The modes of the three-value limits dialog.
enum class LimitsMode : int {
  Histogram = 0,
  Sum = 1,
  Integral = 2,
  Zero = 3,
};

// Fewest and most histogram bins the limits dialog accepts.
inline constexpr int kMinBins = 2;
inline constexpr int kMaxBins = 50;

// The checks of the limits dialog on its values w1, w2, w3: Error 39 in histogram mode unless
// w1 < w2 and 2 <= w3 <= 50; Error 42 in sum mode unless w2 - w1 and w3 are both non-zero with
// the same sign; Error 42 in integral and zero mode unless w3 > 0 and w1 != w2.
void CheckLimitsInput(LimitsMode mode, Real80 w1, Real80 w2, Real80 w3);

// The check of the derivative dialog: Error 42 unless the step h > 0.
void CheckDerivativeInput(Real80 h);

// Checks values as the operation's dialog does, then computes: the integral from values[0] to
// values[1] with accuracy values[2]; the derivative at values[0] with step values[1] (values[2]
// unused); the sum from values[0] to values[1] with step values[2]; the zero between values[0]
// and values[1] with accuracy values[2].
Real80 ComputeNumeric(NumericOperation op, const RealFunction& f, const PollCallback& poll,
                      const std::array<Real80, 3>& values);

}  // namespace pentro
