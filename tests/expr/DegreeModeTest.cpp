// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "expr/Calculator.h"
#include "base/Exceptions.h"

namespace pentro {
namespace {

// Computes text into t on calc and returns the value.
Real80 Compute(Calculator& calc, const std::string& text) {
  EditText edit{text, static_cast<int>(text.size())};
  calc.ComputeIntoVariable(tok::kT, edit);
  return calc.State().Value(tok::kT);
}

// The message of the error that computing text raises, or "" when it raises none.
std::string MessageOf(Calculator& calc, const std::string& text) {
  try {
    Compute(calc, text);
  } catch (const Error& e) {
    return e.Message();
  }
  return "";
}

TEST(DegreeMode, WholeTurnsAreRemovedBeforeTheAngleIsConverted) {
  Calculator calc;
  calc.State().angleMode = 1;
  // sin 280 degrees (mpmath, 30 digits); converting 1E18 degrees to radians first gave
  // -0.984756598.
  const Real80 expected = -0.98480775301220805936674302459L;
  EXPECT_LE(std::fabs(Compute(calc, "sin 1E18") - expected), 2 * 1.0842e-19L);
  EXPECT_EQ(Compute(calc, "sin 1E18"), Compute(calc, "sin 280"));
  EXPECT_EQ(Compute(calc, "cos(1E18)"), Compute(calc, "cos(-80)"));
  EXPECT_EQ(Compute(calc, "sin 30"), 0.5L);
  EXPECT_EQ(Compute(calc, "cos 90"), 0.0L);
  EXPECT_EQ(Compute(calc, "tan 45"), 1.0L);
  EXPECT_EQ(MessageOf(calc, "tan 90"), "Arithmetic error in \"tan\"");
  EXPECT_EQ(MessageOf(calc, "cot 180"), "Arithmetic error in \"cot\"");
  // Radians are untouched: the sine of pi keeps the rounding of pi.
  calc.State().angleMode = 0;
  EXPECT_NE(Compute(calc, "sin ~"), 0.0L);
}

}  // namespace
}  // namespace pentro
