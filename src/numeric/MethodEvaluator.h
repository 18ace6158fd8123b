// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "base/Exceptions.h"
#include "base/Poll.h"
#include "base/Real80.h"
#include "numeric/RealFunction.h"
#include "numlib/FpFlags.h"

namespace pentro {

// Evaluates f for a numerical method: polls before every evaluation, counts the evaluations, and
// keeps the floating-point flags of the method's own arithmetic apart from those of f, so that an
// overflow or invalid operation of the method itself is reported instead of passing unnoticed.
//
// Keeping them apart costs a clearing of the flags at every evaluation, many times a cheap
// evaluation itself; a method that makes many evaluations in a row runs them as batches
// instead (Batch), which read the flags once at the end.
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

  // Runs body(evaluate), which makes a batch of evaluations through evaluate(t) and the method's
  // arithmetic on their values, and returns true when the values the method keeps are finite;
  // every value of f must go into them (a sum of the values is not finite when one of them is
  // not). restart() puts those values back as they were before body. The batch's evaluations read
  // no flag. f clears the flags as it pleases, so the method's failures are seen in its values (an
  // overflow or invalid operation leaves a value that is not finite). When the batch raised a
  // flag, threw (but for SilentAbort) or left a value that is not finite, restart() and body run
  // again with the evaluations of operator(), which give the error, and the failing node of f,
  // that evaluating one by one gives; a batch that passes that way shows a flag that f left
  // behind, and after a few such batches in a row the later ones evaluate one by one. f must give
  // the same values and errors when it is evaluated again at the same arguments.
  template <class Body, class Restart>
  void Batch(Body&& body, Restart&& restart);

  // Number of evaluations of f so far.
  long long Evaluations() const { return evaluations_; }

 private:
  // operator() without the flags and without the test of the value, which the batch's body
  // makes on what it kept: for the evaluations of a batch.
  Real80 Unchecked(Real80 t) {
    if (poll_) poll_();
    ++evaluations_;
    return f_(t);
  }

  const RealFunction& f_;
  const PollCallback& poll_;
  long long evaluations_ = 0;
  // Batches in a row that raised a flag and passed when computed again, after which the
  // evaluations go one by one: f leaves flags behind.
  static constexpr int kReplaysBeforeOneByOne = 2;

  bool batches_ = true;
  int replaysInARow_ = 0;
};

template <class Body, class Restart>
void MethodEvaluator::Batch(Body&& body, Restart&& restart) {
  const auto checked = [this](Real80 t) { return (*this)(t); };
  if (batches_) {
    CheckArithmetic();
    const auto unchecked = [this](Real80 t) { return Unchecked(t); };
    try {
      if (body(unchecked) && !FpFailed()) {
        replaysInARow_ = 0;
        return;
      }
    } catch (const SilentAbort&) {
      throw;
    } catch (...) {
    }
    ClearFpFailures();
    restart();
    body(checked);
    // A flag now and then costs a batch each time; flags in every batch would cost each batch
    // twice.
    if (++replaysInARow_ == kReplaysBeforeOneByOne) batches_ = false;
    return;
  }
  body(checked);
}

}  // namespace pentro
