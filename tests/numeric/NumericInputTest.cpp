// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>

#include "NumericTestSupport.h"
#include "base/Exceptions.h"
#include "expr/Calculator.h"
#include "numeric/NumericInput.h"

namespace pentro {
namespace {

// Tests the limits checks by themselves and then the numeric operations that take the same values.
// Tables and single calls go through ErrorCodeOf, which reduces each call to a code where 0 means
// nothing was refused. ComputeNumeric receives an operation, a function, a poll callback (null
// here) and three values whose roles depend on the operation. The last test replaces the lambdas
// with text lines that a Calculator prepares and evaluates.
struct LimitsCase {
  LimitsMode mode;
  Real80 w1, w2, w3;
  int code;  // 0: accepted
};

// Histogram counts are tested against 2 to 50 before rounding: 1.6 and 50.4 would round to 2 and
// 50, yet both expect 39. A histogram needs ascending limits, while an integral may run from 1
// down to 0 and a sum may descend if its step is negative.
TEST(CheckLimitsInput, AppliesTheChecksOfEachDialogMode) {
  const LimitsCase cases[] = {
      {LimitsMode::Histogram, 0, 100, 2, 0},
      {LimitsMode::Histogram, 0, 100, 50, 0},
      {LimitsMode::Histogram, 0, 100, 2.4L, 0},  // rounded to 2 afterwards
      {LimitsMode::Histogram, 0, 100, 1.6L, 39},
      {LimitsMode::Histogram, 0, 100, 50.4L, 39},
      {LimitsMode::Histogram, 5, 5, 10, 39},
      {LimitsMode::Histogram, 6, 5, 10, 39},
      {LimitsMode::Sum, 1, 10, 1, 0},
      {LimitsMode::Sum, 10, 1, -1, 0},
      {LimitsMode::Sum, 10, 1, 1, 42},  // the step points away from the last index
      {LimitsMode::Sum, 1, 1, 1, 42},   // equal indices
      {LimitsMode::Sum, 1, 10, 0, 42},  // zero step
      {LimitsMode::Integral, 0, 1, 1E-10L, 0},
      {LimitsMode::Integral, 1, 0, 1E-10L, 0},
      {LimitsMode::Integral, 0, 1, 0, 42},
      {LimitsMode::Integral, 0, 1, -1, 42},
      {LimitsMode::Integral, 2, 2, 1E-10L, 42},
      {LimitsMode::Zero, 0, 2, 1E-12L, 0},
      {LimitsMode::Zero, 2, 2, 1E-12L, 42},
      {LimitsMode::Zero, 0, 2, 0, 42},
  };
  for (const LimitsCase& c : cases) {
    EXPECT_EQ(ErrorCodeOf([&] { CheckLimitsInput(c.mode, c.w1, c.w2, c.w3); }), c.code)
        << static_cast<int>(c.mode) << ": " << c.w1 << ", " << c.w2 << ", " << c.w3;
  }
}

TEST(CheckDerivativeInput, RefusesAStepThatIsNotPositive) {
  EXPECT_EQ(ErrorCodeOf([] { CheckDerivativeInput(0.001L); }), 0);
  EXPECT_EQ(ErrorCodeOf([] { CheckDerivativeInput(0); }), 42);
  EXPECT_EQ(ErrorCodeOf([] { CheckDerivativeInput(-0.001L); }), 42);
}

// Integral and Zero take two ends and an accuracy, Sum takes first index, last index and step, and
// Derivative takes the argument and the step, leaving the third value unused.
TEST(ComputeNumeric, RunsEachOperationOnTheDialogValues) {
  const RealFunction square = [](Real80 t) { return t * t; };
  EXPECT_EQ(ComputeNumeric(NumericOperation::Integral, square, nullptr, {0, 3, 1E-10L}), 9);
  // The exact slope is 2 * 3 = 6; the tolerance leaves room for the rounding of differences taken
  // over a small step.
  EXPECT_LE(
      std::fabs(ComputeNumeric(NumericOperation::Derivative, square, nullptr, {3, 0.001L, 0}) - 6),
      1E-15L);
  // 1 + 4 + 9 = 14, so both end indices are included.
  EXPECT_EQ(ComputeNumeric(NumericOperation::Sum, square, nullptr, {1, 3, 1}), 14);
  const Real80 root = ComputeNumeric(NumericOperation::Zero, [](Real80 t) { return t * t - 2; },
                                     nullptr, {0, 2, 1E-12L});
  EXPECT_LE(std::fabs(root - 1.414213562373095048801688724209698079L), 3E-12L);  // mpmath
}

TEST(ComputeNumeric, RefusesWhatTheDialogRefusesBeforeEvaluating) {
  int evaluations = 0;
  const RealFunction f = [&](Real80 t) {
    ++evaluations;
    return t;
  };
  // IndexedSum alone accepts equal indices and adds one term, so the 42 has to come from the
  // dialog's rule.
  EXPECT_EQ(ErrorCodeOf([&] { ComputeNumeric(NumericOperation::Sum, f, nullptr, {1, 1, 1}); }), 42);
  EXPECT_EQ(ErrorCodeOf([&] {
              ComputeNumeric(NumericOperation::Integral, f, nullptr, {1, 1, 1});
            }),
            42);
  // BisectZero reports 22 for a zero accuracy; 42 shows that the input check ran first.
  EXPECT_EQ(ErrorCodeOf([&] {
              ComputeNumeric(NumericOperation::Zero, f, nullptr, {0, 1, 0});
            }),
            42);
  EXPECT_EQ(ErrorCodeOf([&] {
              ComputeNumeric(NumericOperation::Derivative, f, nullptr, {1, 0, 0});
            }),
            42);
  // Codes alone would not prove the order, since a method could evaluate f and then fail; the
  // untouched counter does.
  EXPECT_EQ(evaluations, 0);
}

// A failure at an end of the range is tolerated, as for ln t on [0, 1], but the same line on [-1,
// 1] fails inside and passes on code 1. Poles and the bend of abs t at 0 expect 24.
TEST(ComputeNumeric, TheMethodsOnLinesOfTheEvaluatorGiveTheirResultsAndTheirErrors) {
  // The lines as the panel and the terminal program prepare them, evaluated by EvalAtT, which
  // fails at t = 0 for ln t, 1/sqr t and sin t/t.
  struct LineCase {
    const char* line;
    NumericOperation op;
    std::array<Real80, 3> values;
    // Rows that expect an error hold 0 here, which is not compared.
    Real80 expected;  // mpmath, 40 digits
    int code;         // 0: a result
  };
  const LineCase cases[] = {
      {"ln t", NumericOperation::Integral, {0, 1, 1E-15L}, -1, 0},
      {"1/sqr t", NumericOperation::Integral, {0, 1, 1E-15L}, 2, 0},
      {"sin t/t",
       NumericOperation::Integral,
       {0, 1, 1E-15L},
       0.9460830703671830149413533138231796578123L,
       0},
      {"1/(t-0.4)", NumericOperation::Integral, {0, 1, 1E-15L}, 0, 24},
      {"1/t", NumericOperation::Integral, {0, 1, 1E-10L}, 0, 24},
      {"ln t", NumericOperation::Integral, {-1, 1, 1E-10L}, 0, 1},
      {"cos t-t",
       NumericOperation::Zero,
       {0, 1, 1E-15L},
       0.7390851332151606416553120876738734040134L,
       0},
      {"tan t", NumericOperation::Zero, {1, 2, 1E-15L}, 0, 24},
      {"abs t", NumericOperation::Derivative, {0, 0.001L, 0}, 0, 24},
      {"abs t", NumericOperation::Derivative, {1, 0.001L, 0}, 1, 0},
  };
  for (const LineCase& c : cases) {
    Calculator calc;
    EditText edit{c.line, 0};
    calc.PrepareLineAsFunction(edit);
    // The lambda refers to calc, so calc must outlive each call of f; both last for one pass of
    // the loop.
    const RealFunction f = [&calc](Real80 t) { return calc.EvalAtT(t); };
    Real80 value = 0;
    EXPECT_EQ(ErrorCodeOf([&] { value = ComputeNumeric(c.op, f, nullptr, c.values); }), c.code)
        << c.line;
    if (c.code == 0) {
      // The bound is relative for large results and absolute near 0: an expected 2 allows 6E-15.
      EXPECT_LE(std::fabs(value - c.expected), 2E-15L * (std::fabs(c.expected) + 1))
          << c.line << ": " << value - c.expected;
    }
  }
}

}  // namespace
}  // namespace pentro
