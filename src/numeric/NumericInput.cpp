// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeric/NumericInput.h"

#include "base/Exceptions.h"
#include "numeric/NumericMethods.h"

namespace pentro {

void CheckLimitsInput(LimitsMode mode, Real80 w1, Real80 w2, Real80 w3) {
  switch (mode) {
    case LimitsMode::Histogram:
      // Written as a negated conjunction so that a NaN, which fails every comparison, is refused
      // too; w3 need not be whole, so 2.5 passes.
      if (!(w1 < w2 && w3 >= kMinBins && w3 <= kMaxBins))
        throw Error(ErrorCode::WrongBinParameters);
      return;
    case LimitsMode::Sum: {
      // The sign of (w2 - w1) * w3 without the product, which could underflow to 0.
      const Real80 span = w2 - w1;
      // From 5 to 1 the span is -4, so step -1 passes and step 1 throws. Equal limits are refused
      // here, although IndexedSum would add their single term.
      if (!((span > 0 && w3 > 0) || (span < 0 && w3 < 0)))
        throw Error(ErrorCode::IllegalParameters);
      return;
    }
    case LimitsMode::Integral:
    case LimitsMode::Zero:
      // The limits may come in descending order; only equal ones are refused.
      if (!(w3 > 0 && w1 != w2)) throw Error(ErrorCode::IllegalParameters);
      return;
  }
  // Reached only by a mode value outside the enumerators.
  throw Error(ErrorCode::IllegalParameters);
}

void CheckDerivativeInput(Real80 h) {
  // An infinite h passes here; RidderDerivative rejects it.
  if (!(h > 0)) throw Error(ErrorCode::IllegalParameters);
}

Real80 ComputeNumeric(NumericOperation op, const RealFunction& f, const PollCallback& poll,
                      const std::array<Real80, 3>& values) {
  const auto [v1, v2, v3] = values;
  switch (op) {
    case NumericOperation::Integral:
      // Checking first makes a non-positive accuracy report IllegalParameters, before
      // RombergIntegral could throw its own IllegalAccuracy.
      CheckLimitsInput(LimitsMode::Integral, v1, v2, v3);
      return RombergIntegral(f, poll, v1, v2, v3);
    case NumericOperation::Derivative:
      CheckDerivativeInput(v2);
      return RidderDerivative(f, poll, v1, v2);
    case NumericOperation::Sum:
      CheckLimitsInput(LimitsMode::Sum, v1, v2, v3);
      return IndexedSum(f, poll, v1, v2, v3);
    case NumericOperation::Zero:
      CheckLimitsInput(LimitsMode::Zero, v1, v2, v3);
      return BisectZero(f, poll, v1, v2, v3);
  }
  throw Error(ErrorCode::IllegalParameters);
}

}  // namespace pentro
