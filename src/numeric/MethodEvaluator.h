#pragma once

#include <optional>

#include "base/Poll.h"
#include "base/Real80.h"
#include "numeric/RealFunction.h"

namespace pentro {

// Evaluates f for a numerical method: polls before every evaluation, counts the evaluations, and
// keeps the floating-point flags of the method's own arithmetic apart from those of f, so that an
// overflow or invalid operation of the method itself is reported instead of passing unnoticed.
class MethodEvaluator {
 public:
  // Starts with clear failure flags; poll may be empty.
  MethodEvaluator(const RealFunction& f, const PollCallback& poll);

  // Checks the method's arithmetic so far, polls, and returns f(t); ArithmeticFault when f gives
  // a value that is not finite. Errors of f and of the poll pass through unchanged.
  Real80 operator()(Real80 t);

  // As the call above, but a catalogue error of f, or a value that is not finite, gives no
  // value instead of passing on: for an end of a range that a method can do without.
  std::optional<Real80> Attempt(Real80 t);

  // Throws ArithmeticFault when the method's arithmetic failed since the last evaluation.
  void CheckArithmetic() const;

  // Number of evaluations of f so far.
  long long Evaluations() const { return evaluations_; }

 private:
  const RealFunction& f_;
  const PollCallback& poll_;
  long long evaluations_ = 0;
};

}  // namespace pentro
