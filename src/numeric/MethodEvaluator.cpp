// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeric/MethodEvaluator.h"

#include "numlib/FpFlags.h"

namespace pentro {

MethodEvaluator::MethodEvaluator(const RealFunction& f, const PollCallback& poll)
    : f_(f), poll_(poll) {
  ClearFpFailures();
}

Real80 MethodEvaluator::operator()(Real80 t) {
  CheckArithmetic();
  if (poll_) poll_();
  const Real80 value = f_(t);
  // Whatever f left in the flags is f's business; from here on they belong to the method.
  ClearFpFailures();
  ++evaluations_;
  if (IsNotFinite(value)) throw ArithmeticFault();
  return value;
}

std::optional<Real80> MethodEvaluator::Attempt(Real80 t) {
  CheckArithmetic();
  try {
    return (*this)(t);
  } catch (const Error&) {
  } catch (const ArithmeticFault&) {
  }
  // The flags that f raised before it failed are f's, not the method's.
  ClearFpFailures();
  return std::nullopt;
}

void MethodEvaluator::CheckArithmetic() const {
  if (FpFailed()) {
    ClearFpFailures();
    throw ArithmeticFault();
  }
}

}  // namespace pentro
