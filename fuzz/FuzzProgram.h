#pragma once

#include <string>

#include "expr/Calculator.h"
#include "expr/Exceptions.h"
#include "state/StatusFile.h"

namespace pentro::fuzz {

// A program's state for one fuzz input: a calculator and the workspace around it.
struct FuzzProgram {
  Calculator calc;
  Workspace ws;
  StatusBlocks blocks = ws.Blocks(calc);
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
