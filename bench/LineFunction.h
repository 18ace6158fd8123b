// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "expr/Calculator.h"
#include "numeric/RealFunction.h"
#include "session/CoreEngines.h"
#include "session/FunctionOfT.h"

namespace pentro::bench {

// A line prepared as the function of t on a calculator with the program's engines (so that the
// special functions compute), as the commands take it, and a count of its evaluations.
class LineFunction {
 public:
  explicit LineFunction(const char* line) : calc_(std::make_unique<CoreEngines>()) {
    EditText edit{line, 0};
    calc_.PrepareLineAsFunction(edit);
  }

  // The function of t without counting.
  RealFunction Plain() { return FunctionOfT(calc_); }
  // The function of t, each evaluation counted in Evaluations().
  RealFunction Counted() {
    return [this](Real80 t) {
      ++evaluations_;
      return calc_.EvalAtT(t);
    };
  }
  long long Evaluations() const { return evaluations_; }

 private:
  Calculator calc_;
  long long evaluations_ = 0;
};

}  // namespace pentro::bench
