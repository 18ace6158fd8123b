// Fuzz target of the status-file loader: any bytes as a status file. The loader never raises;
// whatever it takes in must save and load again to the same bytes, and every line and user
// function it leaves must be safe to compute, as the compiled trees of a file are used as they
// are: each computation whose trees bound it to a short walk ends in a short time.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "FuzzProgram.h"
#include "expr/Parser.h"

namespace {

using pentro::fuzz::FuzzProgram;

// Most node visits a computation may need before it counts as long: such a computation is the
// program's to interrupt (its poll), not a fault of the loaded state.
constexpr double kLongComputation = 1e5;
// A computation within that bound that takes longer than this never ends.
constexpr auto kMostTime = std::chrono::seconds(2);

// The node visits that computing seq takes at most: each record once, and each call of a user
// function its body's count again. A call chain that leads back to itself is refused by the
// preparation, so it counts as nothing here.
double WalkBound(const pentro::CalcState& s, const pentro::TokenSequence& seq, int depth = 0) {
  if (depth > pentro::tok::kLastUser - pentro::tok::kFirstUser + 1) return 0;
  double bound = seq.count + 2;
  for (int i = 1; i <= seq.count && i < pentro::kSequenceRecords; ++i) {
    const int c = seq.records[static_cast<std::size_t>(i)].code;
    if (c >= pentro::tok::kFirstUser && c <= pentro::tok::kLastUser)
      bound += WalkBound(s, s.Function(c).body, depth + 1);
  }
  return bound;
}

// Runs a computation that its bound says is short, and finds it a fault when it takes long.
template <class F>
void Bounded(double bound, F&& f) {
  if (bound > kLongComputation) return;
  const auto started = std::chrono::steady_clock::now();
  pentro::fuzz::Shown(f);
  if (std::chrono::steady_clock::now() - started > kMostTime) __builtin_trap();
}

// Computes every line of the loaded state, each also as a function of t, and calls every
// defined user function, each within a bounded number of steps.
void ComputeEverything(FuzzProgram& p) {
  pentro::Calculator& calc = p.calc;
  pentro::CalcState& s = calc.State();
  for (int line = 1; line <= pentro::kLineCount; ++line) {
    s.SetCurrentLine(line);
    pentro::fuzz::Shown([&] { pentro::Compile(s.CurrentLine(), s); });
    const double bound = WalkBound(s, s.CurrentLine().seq);
    Bounded(bound, [&] { calc.Eval().EvaluateLine(s.CurrentLine()); });
    Bounded(3 * bound, [&] {
      pentro::EditText edit = calc.LoadEdit();
      calc.PrepareLineAsFunction(edit);
      calc.EvalAtT(0.5L);
      calc.EvalAtT(-3);
    });
  }
  for (const pentro::UserFunction& f : s.functions) {
    if (f.defined)
      Bounded(2 * WalkBound(s, f.body) + 8,
              [&] { pentro::fuzz::ComputeText(calc, f.name + "(2)+" + f.name + "(-1)"); });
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
