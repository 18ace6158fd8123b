// SPDX-License-Identifier: GPL-3.0-or-later
// The failures of the numeric methods on functions of t that the calculator computes: which
// error, which failing node and which message, wherever among the evaluations the failure
// comes. The methods read the floating-point flags once per batch of evaluations; these cases
// pin what they report to what evaluating and checking one by one reports.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/Exceptions.h"
#include "expr/Calculator.h"
#include "session/NumericCommand.h"

namespace pentro {
namespace {

struct FailureCase {
  const char* line;
  NumericOperation op;
  std::array<Real80, 3> values;
  const char* outcome;  // "E<code> <token> <message>", "E<code> <message>", "fault" or the value
};

// What one computation ends with, as text.
std::string Outcome(const FailureCase& c) {
  Calculator calc;
  EditText edit{c.line, 0};
  try {
    calc.PrepareLineAsFunction(edit);
    const Real80 value = RunNumericCommand(calc, c.op, c.values, nullptr);
    char text[64];
    std::snprintf(text, sizeof text, "%.21Lg", value);
    return text;
  } catch (const Token_Error& e) {
    return "E" + std::to_string(e.Code()) + " " + std::to_string(e.Token()) + " " + e.Message();
  } catch (const Error& e) {
    return "E" + std::to_string(e.Code()) + " " + e.Message();
  } catch (const BaseException& e) {
    return e.Message();
  } catch (const ArithmeticFault&) {
    return "fault";
  }
}

using Op = NumericOperation;

const FailureCase kCases[] = {
    // A term that fails in the first batch, in a later one, at the last term.
    {"1/(t-777)", Op::Sum, {1, 10000, 1}, "E1 13 Arithmetic error in \"/\""},
    {"1/(t-5000)", Op::Sum, {1, 10000, 1}, "E1 13 Arithmetic error in \"/\""},
    {"1/(t-10000)", Op::Sum, {1, 10000, 1}, "E1 13 Arithmetic error in \"/\""},
    {"ln(9000.5-t)", Op::Sum, {1, 10000, 1}, "E1 43 Arithmetic error in \"ln\""},
    {"sqr(3000.5-t)", Op::Sum, {1, 5000, 1}, "E1 18 Arithmetic error in \"sqr\""},
    {"1/(t-1)", Op::Sum, {1, 10000, 1}, "E1 13 Arithmetic error in \"/\""},
    // Large terms: one beyond the result limits, a sum past them (the sum has no limit of its
    // own), and a term that fails among large ones.
    {"1E998*t", Op::Sum, {1, 100, 1}, "E2 Result out of range"},
    {"1E998+t*0", Op::Sum, {1, 1000000, 1}, "1.00000000000000585278e+1004"},
    {"1E990*t+1/(t-6000)", Op::Sum, {1, 10000, 1}, "E1 13 Arithmetic error in \"/\""},
    // A term that overflows on its own.
    {"exp(t)", Op::Sum, {11000, 12000, 1}, "E2 Result out of range"},
    // Sums that succeed, to the last bit.
    {"1/t^2", Op::Sum, {1, 100000, 1}, "1.64492406689822627378"},
    {"sin t/t", Op::Sum, {1, 20000, 0.5L}, "1.68267650432779962075"},
    // Integrals, zeros and derivatives; the first three fail among the trapezoids.
    {"sqr(0.5-t)", Op::Integral, {0, 1, 1E-10L}, "E1 18 Arithmetic error in \"sqr\""},
    {"1/(t-0.5)", Op::Integral, {0, 1, 1E-10L}, "E1 13 Arithmetic error in \"/\""},
    {"1/(t-0.5)", Op::Integral, {0, 1.5L, 1E-10L}, "E1 13 Arithmetic error in \"/\""},
    {"ln(t-0.5)", Op::Integral, {0, 1, 1E-10L}, "E1 43 Arithmetic error in \"ln\""},
    {"1/(t-0.4)", Op::Integral, {0, 1, 1E-10L}, "E24 Function does not compute"},
    {"sqr t", Op::Integral, {-1, 1, 1E-10L}, "E1 18 Arithmetic error in \"sqr\""},
    {"exp(1E5*t)", Op::Integral, {0, 1, 1E-10L}, "E1 44 Arithmetic error in \"exp\""},
    {"ln t", Op::Zero, {-1, 2, 1E-15L}, "E1 43 Arithmetic error in \"ln\""},
    {"sqr(t-0.7)", Op::Zero, {0.8L, 0, 1E-15L}, "E1 18 Arithmetic error in \"sqr\""},
    {"tan t", Op::Zero, {1, 2, 1E-15L}, "E24 Function does not compute"},
    {"sqr t", Op::Derivative, {0, 0.1L, 0}, "E1 18 Arithmetic error in \"sqr\""},
    {"abs t", Op::Derivative, {0, 0.1L, 0}, "E24 Function does not compute"},
    {"1/(t-1E-3)", Op::Derivative, {0, 0.1L, 0}, "-999999.999999999998408"},
    {"exp(t)", Op::Derivative, {11356, 1, 0}, "E1 44 Arithmetic error in \"exp\""},
};

TEST(MethodFailures, SameErrorAndNodeWhereverTheFailureComes) {
  for (const FailureCase& c : kCases)
    EXPECT_EQ(Outcome(c), c.outcome) << c.line;
}

}  // namespace
}  // namespace pentro
