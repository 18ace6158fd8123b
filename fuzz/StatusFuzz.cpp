// Fuzz target of the status-file loader: any bytes as a status file. The loader never raises;
// whatever it takes in must save and load again to the same bytes, and every line and user
// function it leaves must be safe to compute, as the compiled trees of a file are used as they
// are.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "FuzzProgram.h"

namespace {

using pentro::fuzz::FuzzProgram;

// Computes every line of the loaded state, each also as a function of t, and calls every
// defined user function.
void ComputeEverything(FuzzProgram& p) {
  pentro::Calculator& calc = p.calc;
  pentro::CalcState& s = calc.State();
  for (int line = 1; line <= pentro::kLineCount; ++line) {
    s.SetCurrentLine(line);
    pentro::fuzz::Shown([&] { calc.Eval().EvaluateLine(s.CurrentLine()); });
    pentro::fuzz::Shown([&] {
      pentro::EditText edit = calc.LoadEdit();
      calc.PrepareLineAsFunction(edit);
      calc.EvalAtT(0.5L);
      calc.EvalAtT(-3);
    });
  }
  for (const pentro::UserFunction& f : s.functions) {
    if (f.defined) pentro::fuzz::ComputeText(calc, f.name + "(2)+" + f.name + "(-1)");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  pentro::StatusHost host;
  auto loaded = std::make_unique<FuzzProgram>();
  pentro::LoadStatusImage(std::span<const std::uint8_t>(data, size), loaded->blocks, host);
  const std::vector<std::uint8_t> once = pentro::StatusImage(loaded->blocks);

  auto again = std::make_unique<FuzzProgram>();
  const pentro::StatusReport report = pentro::LoadStatusImage(once, again->blocks, host);
  if (!report.Ok() || pentro::StatusImage(again->blocks) != once) __builtin_trap();

  ComputeEverything(*loaded);
  return 0;
}
