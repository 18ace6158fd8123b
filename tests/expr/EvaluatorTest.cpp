// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/Exceptions.h"
#include "expr/Calculator.h"
#include "session/Session.h"

namespace pentro {
namespace {

// Computes text into t on calc and returns the value.
Real80 Compute(Calculator& calc, const std::string& text) {
  // Computing into T overwrites the last result, so calls in one test replace each other's value.
  // A failing text throws out of here before T is read.
  EditText edit{text, static_cast<int>(text.size())};
  calc.ComputeIntoVariable(tok::kT, edit);
  return calc.State().Value(tok::kT);
}

// Values are compared for exact equality, so a fraction that binary cannot hold exactly has to be
// written in long double, as 1.0L / 6.
struct ValueCase {
  const char* text;
  long double value;
};

// Powers group from the right: 2^3^2 is 2^9 = 512, not 64. An implicit product binds tighter than
// a division or an exponent to its left: 1/2A is 1/(2*3), and A^2B is 3^(2*2) = 81, not 9*2. A
// power still goes first inside it, so 2A^2 is 2*9 = 18.
TEST(Evaluator, OperatorsGroupByPriority) {
  Session session;
  Calculator& calc = session.Calc();
  calc.State().SetVariable(144, 3);  // A
  calc.State().SetVariable(145, 2);  // B
  // The 1/0 arguments prove that a conditional computes only the branch it takes, since computing
  // them would throw. 1E-1000 would fit an 80-bit number but has to come out as 0 without an
  // error. mod takes the sign of the divisor (-7 = -3*3 + 2), while int cuts towards zero and fra
  // keeps the sign.
  const ValueCase cases[] = {
      {"2+3*4", 14},          {"2-3-4", -5},         {"2^3^2", 512},
      {"-2^2", -4},           {"-3+2", -1},          {"2^3*4", 32},
      {"1/2A", 1.0L / 6},     {"2A/3", 2},           {"2A^2", 18},
      {"A^2B", 81},           {"max(2+1, 3)", 3},    {"(3)^2", 9},
      {"-(-2)", 2},           {"ifz(0, 1, 1/0)", 1}, {"ifp(-1, 1/0, 5)", 5},
      {"ifn(-1, 7, 1/0)", 7}, {"1E-500*1E-500", 0},  {"rou(7.5, 1)", 8},
      {"mod(-7, 3)", 2},      {"int(-2.5)", -2},     {"fra(-2.5)", -0.5L},
      {"sgn(-3)", -1},        {"2 sin 0 + 1", 1},    {"~", 3.14159265358979323851L},
  };
  for (const ValueCase& c : cases)
    EXPECT_EQ(Compute(calc, c.text), c.value) << c.text;
}

// Both sides are computed by the same calculator, so the comparisons test grouping alone and need
// no expected sine.
TEST(Evaluator, FunctionsBindTighterThanProducts) {
  Session session;
  Calculator& calc = session.Calc();
  // sin 30^2 = sin(900); sin 30 cos 30 = sin(30 cos 30); sin(30)*2 = 2 sin 30 (mpmath, 21 digits)
  EXPECT_EQ(Compute(calc, "sin 30^2"), Compute(calc, "sin(900)"));
  EXPECT_EQ(Compute(calc, "sin 30 cos 30"), Compute(calc, "sin(30*cos(30))"));
  // With parentheses the argument ends at the closing one, so the factor 2 stays outside the sine.
  EXPECT_EQ(Compute(calc, "sin(30)*2"), Compute(calc, "2*(sin 30)"));
  // An argument without parentheses ends at the plus sign.
  EXPECT_EQ(Compute(calc, "sin 30+1"), Compute(calc, "(sin 30)+1"));
}

// In mode 1 the sine takes degrees and the arc sine returns them. The conversion rounds, hence
// tolerances instead of equality for these two.
TEST(Evaluator, AngleModeAppliesToTrigonometryOnly) {
  Session session;
  Calculator& calc = session.Calc();
  calc.State().angleMode = 1;
  EXPECT_EQ(Compute(calc, "sin 30"), Compute(calc, "sin(30)"));
  EXPECT_LT(std::fabs(Compute(calc, "sin 30") - 0.5L), 1e-18L);
  EXPECT_LT(std::fabs(Compute(calc, "asin .5") - 30), 1e-16L);
  const Real80 sinhDeg = Compute(calc, "sinh 1");
  calc.State().angleMode = 0;
  // Exact equality across both modes shows that the argument of sinh is not converted at all.
  EXPECT_EQ(Compute(calc, "sinh 1"), sinhDeg);
}

struct ErrorCase {
  const char* text;
  const char* message;
};

// Computes each case and expects it to fail with its message.
template <std::size_t N>
void ExpectMessages(Calculator& calc, const ErrorCase (&cases)[N]) {
  for (const ErrorCase& c : cases) {
    try {
      Compute(calc, c.text);
      // Reached only when no error was thrown. It records the failure without leaving the loop, so
      // the remaining cases still run.
      ADD_FAILURE() << c.text << " computed";
    } catch (const Error& e) {
      EXPECT_EQ(e.Message(), c.message) << c.text;
    }
  }
}

// The message names the innermost operation that failed: ifz(1, 1, 1/0) takes its third argument
// and reports "/", not "ifz". 1E998*10 has two valid operands and only its result leaves the
// range, while 2E999 is refused as a number. An 80-bit number could hold both, so the limit is the
// calculator's own.
TEST(Evaluator, FailuresNameTheFunctionOrOperator) {
  Session session;
  Calculator& calc = session.Calc();
  const ErrorCase cases[] = {
      {"1/0", "Arithmetic error in \"/\""},   {"sqr(-1)", "Arithmetic error in \"sqr\""},
      {"ln 0", "Arithmetic error in \"ln\""}, {"ifz(1, 1, 1/0)", "Arithmetic error in \"/\""},
      {"?", "Illegal value in \"?\""},        {"A+1", "Undefined variable \"A\""},
      {"1E500*1E500", "Result out of range"}, {"1E998*10", "Result out of range"},
      {"2E999", "Value out of range"},        {"x#(1)", "Illegal argument in \"x#\""},
  };
  ExpectMessages(calc, cases);
}

TEST(Evaluator, ErrorsLeaveTAndTheLastResultAsTheyWere) {
  Session session;
  Calculator& calc = session.Calc();
  // Gives T the known value 5, which has to survive the failure below.
  Compute(calc, "2+3");
  EditText edit{"1/0", 3};
  EXPECT_THROW(calc.ComputeIntoVariable(tok::kT, edit), Error);
  EXPECT_EQ(calc.State().Value(tok::kT), 5);
  EXPECT_EQ(edit.text, "1/0");
  EXPECT_EQ(edit.caret, 3);
  // This failure is one of syntax instead of arithmetic. The caret already stands at 6, behind the
  // open parenthesis, which is also where such an error is reported.
  edit = {"2+sin(", 6};
  EXPECT_THROW(calc.ComputeIntoVariable(tok::kT, edit), Error);
  EXPECT_EQ(edit.text, "2+sin(");
  EXPECT_EQ(edit.caret, 6);
}

TEST(Evaluator, FunctionOfTRecomputesOnlyWhatDependsOnT) {
  Session session;
  Calculator& calc = session.Calc();
  EditText edit{"t^2+3t-1", 8};
  // The line is prepared once and then evaluated for many t. For t = 2 it gives 4+6-1 = 9, for t =
  // 0.5 it gives 0.25+1.5-1 = 0.75.
  calc.PrepareLineAsFunction(edit);
  EXPECT_EQ(calc.EvalAtT(2), 9);
  EXPECT_EQ(calc.EvalAtT(-1), -3);
  EXPECT_EQ(calc.EvalAtT(0.5L), 0.75L);
  // t itself need not be defined; failures name their node.
  edit = {"1/(t-2)", 7};
  calc.PrepareLineAsFunction(edit);
  EXPECT_EQ(calc.EvalAtT(3), 1);
  try {
    calc.EvalAtT(2);
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.Message(), "Arithmetic error in \"/\"");
  }
  // A failed evaluation must not spoil the prepared function: the next t works without preparing
  // again.
  EXPECT_EQ(calc.EvalAtT(4), 0.5L);
  // A conditional on t takes the slow walk and still never computes the other branch.
  edit = {"ifz(t, 1, 1/t)", 14};
  calc.PrepareLineAsFunction(edit);
  // At t = 0 the branch 1/t would fail, so the result 1 shows it was skipped.
  EXPECT_EQ(calc.EvalAtT(0), 1);
  EXPECT_EQ(calc.EvalAtT(4), 0.25L);
}

// Engines that count how often "gam" is computed.
class CountingEngines : public FunctionEngines {
 public:
  // Returning the argument makes "gam 10" equal to 10, which keeps the expected values simple.
  Real80 Special(int, Real80 a, Real80, Real80) override {
    ++calls;
    return a;
  }
  int calls = 0;
};

TEST(Evaluator, SubexpressionsWithoutTAreComputedOncePerPreparation) {
  auto engines = std::make_unique<CountingEngines>();
  // The calculator takes ownership of the engines, so the plain pointer is fetched before the move
  // and is valid only while calc lives.
  CountingEngines* counter = engines.get();
  Calculator calc(std::move(engines));
  EditText edit{"gam 10*t+t", 10};
  calc.PrepareLineAsFunction(edit);
  for (int i = 0; i < 100; ++i)
    EXPECT_EQ(calc.EvalAtT(i), 11 * i);
  // The sum is 10t + t = 11t. One call for a hundred evaluations shows that "gam 10" was kept, not
  // computed again for each t.
  EXPECT_EQ(counter->calls, 1);
}

TEST(Evaluator, ArithmeticFailureInsideTheFastPathIsFoundAndNamed) {
  Session session;
  Calculator& calc = session.Calc();
  EditText edit{"sqr(t)+1", 8};
  calc.PrepareLineAsFunction(edit);
  // sqr is the square root: sqr(4)+1 = 3.
  EXPECT_EQ(calc.EvalAtT(4), 3);
  EXPECT_EQ(calc.EvalAtT(9), 4);
  try {
    calc.EvalAtT(-1);
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.Message(), "Arithmetic error in \"sqr\"");
  }
  // The function still computes after the failure at t = -1, so finding the failing node leaves
  // the preparation usable.
  EXPECT_EQ(calc.EvalAtT(16), 5);
}

TEST(Evaluator, NumericFieldsAreExpressions) {
  Session session;
  Calculator& calc = session.Calc();
  NumberField field{"2*~", 0};
  // Doubling is exact in binary, so equality can be asked for here.
  EXPECT_EQ(calc.FieldValue(field), 2 * 3.14159265358979323851L);
  field = {"2+", 0};
  EXPECT_THROW(calc.FieldValue(field), Error);
  EXPECT_EQ(field.text, "2+");
  // The caret moves from 0 to the place of the error, behind the plus sign, while the text stays
  // as typed.
  EXPECT_EQ(field.caret, 2);
}

TEST(Evaluator, TextsLongerThanALineRecordAreRefusedNotCut) {
  Session session;
  Calculator& calc = session.Calc();
  EditText edit{std::string(10000, '1'), 0};
  try {
    calc.ComputeIntoVariable(tok::kT, edit);
    FAIL();
  } catch (const Error& e) {
    // The same code is raised when the canonical text of a line grows too long.
    EXPECT_EQ(e.Code(), 16);
  }
  EXPECT_EQ(edit.text.size(), 10000u);
}

TEST(Evaluator, ResultDisplayNamesTheVariableStoredLast) {
  Session session;
  Calculator& calc = session.Calc();
  EditText edit{"2+3", 3};
  calc.ComputeIntoVariable(144, edit);
  // Storing into A sets T as well, since T holds the last result.
  EXPECT_EQ(calc.State().Value(tok::kT), 5);
  EXPECT_EQ(calc.ResultDisplayText(0, 16), "A = 5");
  edit = {"-2", 2};
  calc.ComputeIntoVariable(144, edit);
  // A minus sign takes the place of the blank that stands before a positive value.
  EXPECT_EQ(calc.ResultDisplayText(0, 16), "A =-2");
  edit = {"2+3", 3};
  calc.ComputeIntoVariable(tok::kT, edit);
  EXPECT_EQ(calc.ResultDisplayText(0, 16), "5");
  // The display depends on T: without a value there, it is empty.
  calc.State().Undefine(tok::kT);
  EXPECT_EQ(calc.ResultDisplayText(0, 16), "");
}

TEST(Evaluator, ElementFetchesReadTheMatricesAndVectors) {
  Session session;
  Calculator& calc = session.Calc();
  LinearAlgebra& linear = session.Engines().Linear();
  linear.Matrix(LinObject::A).Set(1, 3, 7);
  linear.Matrix(LinObject::C).Set(3, 3, -2);
  linear.Vector(LinObject::V).Set(2, 0.5L);
  // Storing a bad value is allowed; the error comes only when an expression fetches it, as w#1
  // does below.
  linear.Vector(LinObject::W).Set(1, BadValue());
  EXPECT_EQ(Compute(calc, "a#(1,3)"), 7);
  EXPECT_EQ(Compute(calc, "c#(3,3)+v#2"), -1.5L);
  EXPECT_EQ(Compute(calc, "v#(2.4)"), 0.5L);  // rounded to the nearest index
  // Indexes run from 1 to 3: row 4 does not exist, and 0.4 rounds to 0. The "poly" case has to run
  // before the coefficients are set further down.
  const ErrorCase cases[] = {
      {"a#(4,1)", "Illegal argument in \"a#\""},
      {"u#(0.4)", "Illegal argument in \"u#\""},
      {"w#1+1", "Illegal value in \"w#\""},
      {"poly 2", "Undefined polynomial coefficients"},
  };
  ExpectMessages(calc, cases);
  // Coefficients are given in ascending powers, so poly 3 is 1 + 2*9 = 19.
  const Real80 coefficients[] = {1, 0, 2};  // 1 + 2t^2
  linear.SetPolynomial(coefficients);
  EXPECT_EQ(Compute(calc, "poly 3"), 19);
}

TEST(Evaluator, DataFetchesRoundTheIndexAndNeedTheirMode) {
  Session session;
  Calculator& calc = session.Calc();
  TDataBuffer& data = session.Engines().Data();
  data.SetPointCount(3);
  data.PutPoint(1, 10, -1);
  data.PutPoint(2, 20, -2);
  data.PutPoint(3, 30, -3);
  EXPECT_EQ(Compute(calc, "x#(1.4)"), 10);
  // 2.5 rounds to 2. By the same rule 0.5 rounds to 0, which is why x#(0.5) is refused below.
  EXPECT_EQ(Compute(calc, "x#(2.5)"), 20);  // ties go to even
  EXPECT_EQ(Compute(calc, "y#3"), -3);
  const ErrorCase cases[] = {
      {"x#(0)", "Illegal argument in \"x#\""},
      {"x#(0.5)", "Illegal argument in \"x#\""},
      {"x#(4)", "Illegal argument in \"x#\""},
  };
  ExpectMessages(calc, cases);
  // Index 1 stays valid, so the failure of y#1 comes from the mode alone.
  data.SetBufferMode(BufferMode::XOnly);
  try {
    Compute(calc, "1+y#1");
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.Code(), 35);
  }
}

}  // namespace
}  // namespace pentro

namespace pentro {
namespace {

TEST(Evaluator, RandomFunctionsDrawAgainAtEveryEvaluation) {
  Session session;
  Calculator& calc = session.Calc();
  // "ran 1" contains no t, yet it must not be kept like other constant parts. The second term is
  // (gam 10)*0 = 0, so the result is the random number itself.
  EditText edit{"ran 1+gam 10*0", 14};
  calc.PrepareLineAsFunction(edit);
  const Real80 a = calc.EvalAtT(0);
  const Real80 b = calc.EvalAtT(0);
  EXPECT_NE(a, b);
  EXPECT_GT(a, 0);
  EXPECT_LT(a, 1);
  // A failure found by the checked rerun draws the same numbers the first run drew.
  session.Engines().Generator().Reseed(7);
  edit = {"ran(1)+1/t", 10};
  calc.PrepareLineAsFunction(edit);
  const Real80 first = calc.EvalAtT(1);
  session.Engines().Generator().Reseed(7);
  calc.PrepareLineAsFunction(edit);
  EXPECT_EQ(calc.EvalAtT(1), first);
  // This evaluation draws the second number of the sequence and then fails at 1/0. The rerun that
  // looks for the failing node has to use that same number.
  EXPECT_THROW(calc.EvalAtT(0), Error);
  const Real80 next = calc.EvalAtT(1);
  // Skipping two numbers leads to the third, which "next" must have used, plus 1/1. Had preparing
  // or the rerun drawn one of its own, the sequence would be out of step.
  session.Engines().Generator().Reseed(7);
  session.Engines().Generator().Uniform();
  session.Engines().Generator().Uniform();
  EXPECT_EQ(next, session.Engines().Generator().Uniform() + 1);
}

}  // namespace
}  // namespace pentro
