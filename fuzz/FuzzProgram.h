// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "base/Exceptions.h"
#include "expr/Calculator.h"
#include "session/Session.h"

namespace pentro::fuzz {

// A program's state for one fuzz input: a session's calculator and the workspace around it.
struct FuzzProgram {
  Session session;
  Calculator& calc = session.Calc();
  Workspace& ws = session.Records();
  StatusBlocks& blocks = session.Blocks();
};

// Runs f and lets through only the exceptions the program shows to the user; anything else
// escapes and ends the run as a finding.
template <class F>
void Shown(F&& f) {
  try {
    f();
  } catch (const BaseException&) {
  } catch (const ArithmeticFault&) {
  }
}

// Computes text into t as Enter does.
inline void ComputeText(Calculator& calc, const std::string& text) {
  Shown([&] {
    EditText edit{text, static_cast<int>(text.size())};
    calc.ComputeIntoVariable(tok::kT, edit);
  });
}

}  // namespace pentro::fuzz
