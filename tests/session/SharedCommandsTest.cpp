// SPDX-License-Identifier: GPL-3.0-or-later
// The commands that the panel's windows and the terminal program share: a numeric operation on
// the function of t, and the conversion of the last result.
#include <gtest/gtest.h>

#include <cmath>

#include "../support/ErrorCodeOf.h"
#include "base/Exceptions.h"
#include "expr/TokenTable.h"
#include "session/ConvertCommand.h"
#include "session/NumericCommand.h"
#include "session/Session.h"
#include "units/UnitConversion.h"
#include "units/UnitTable.h"

namespace pentro {

namespace {

// Compiles text as the function of t of the session's calculator.
void Prepare(Session& session, const std::string& text) {
  EditText edit{text, static_cast<int>(text.size())};
  session.Calc().PrepareLineAsFunction(edit);
}

// Makes x the last result, stored into variable c.
void StoreResult(Session& session, int c, Real80 x) {
  session.Calc().StoreValueAsResult(c, x);
}

}  // namespace

TEST(SharedCommands, ANumericOperationStoresItsResultIntoT) {
  struct Case {
    const char* line;
    NumericOperation op;
    std::array<Real80, 3> values;
    long double expected;
    long double tolerance;
  };
  const Case cases[] = {
      // mpmath, 30 digits: the integral of exp(-t*t) from 0 to 1.
      {"exp(-t*t)", NumericOperation::Integral, {0, 1, 1E-15L}, 0.746824132812427025399L, 1E-15L},
      // mpmath, 30 digits: cos 1.
      {"sin t", NumericOperation::Derivative, {1, 0.001L, 0}, 0.540302305868139717401L, 1E-14L},
      {"t*t", NumericOperation::Sum, {1, 4, 1}, 30, 0},
      {"t*t-2", NumericOperation::Zero, {0, 2, 1E-15L}, 1.41421356237309504880L, 1E-14L},
  };
  for (const Case& c : cases) {
    Session session;
    Prepare(session, c.line);
    const Real80 result = RunNumericCommand(session.Calc(), c.op, c.values, {});
    EXPECT_LE(std::fabs(result - c.expected), c.tolerance) << c.line;
    EXPECT_EQ(session.Calc().State().Value(tok::kT), result) << c.line;
    EXPECT_EQ(session.Calc().State().lastStored, tok::kT) << c.line;
  }
}

TEST(SharedCommands, AFailedOrInterruptedOperationStoresNothing) {
  Session session;
  StoreResult(session, tok::kFirstLetter, 7);
  Prepare(session, "t*t-2");
  // No sign change between 2 and 3; the check of the dialog refuses a sum from 10 to 1.
  EXPECT_EQ(ErrorCodeOf([&] {
              RunNumericCommand(session.Calc(), NumericOperation::Zero, {2, 3, 1E-12L}, {});
            }),
            static_cast<int>(ErrorCode::SameSignAtEnds));
  EXPECT_EQ(ErrorCodeOf([&] {
              RunNumericCommand(session.Calc(), NumericOperation::Sum, {10, 1, 1}, {});
            }),
            static_cast<int>(ErrorCode::IllegalParameters));
  int polls = 0;
  const PollCallback interrupt = [&polls] {
    if (++polls == 5) throw SilentAbort();
  };
  EXPECT_THROW(
      RunNumericCommand(session.Calc(), NumericOperation::Integral, {0, 1, 1E-12L}, interrupt),
      SilentAbort);
  EXPECT_EQ(session.Calc().State().lastStored, tok::kFirstLetter);
  EXPECT_EQ(session.Calc().State().Value(tok::kT), 7);
}

TEST(SharedCommands, TheLastResultIsConvertedIntoItsVariable) {
  Session session;
  const int a = tok::kFirstLetter;
  StoreResult(session, a, 100);
  const int temperature = static_cast<int>(UnitCategory::Temperature);
  const Real80 f = ConvertLastResult(session.Calc(), temperature, 1, 3);
  EXPECT_EQ(f, 212);
  EXPECT_EQ(session.Calc().State().Value(a), 212);
  EXPECT_EQ(session.Calc().State().Value(tok::kT), 212);
  EXPECT_EQ(session.Calc().State().lastStored, a);
}

TEST(SharedCommands, AConversionWithoutAResultOrBeyondTheLimitsChangesNothing) {
  Session session;
  const int length = static_cast<int>(UnitCategory::Length);
  const int parsecs = *FindUnit(length, "parsecs");
  const int angstroms = *FindUnit(length, "Angstroms");
  EXPECT_EQ(ErrorCodeOf([&] { ConvertLastResult(session.Calc(), length, parsecs, angstroms); }),
            static_cast<int>(ErrorCode::UndefinedVariable));
  StoreResult(session, tok::kT, 1E998L);
  EXPECT_EQ(ErrorCodeOf([&] { ConvertLastResult(session.Calc(), length, parsecs, angstroms); }),
            static_cast<int>(ErrorCode::ResultOutOfRange));
  EXPECT_EQ(session.Calc().State().Value(tok::kT), 1E998L);
}

}  // namespace pentro
