// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target of the status-file loader: any bytes as a status file. The loader never raises;
// whatever it takes in must save and load again to the same bytes, and every line and user
// function it leaves must be safe to compute, as the compiled trees of a file are used as they
// are: each computation whose trees bound it to a short walk ends in a short time.
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "FuzzProgram.h"
#include "expr/Parser.h"
#include "session/StatusFile.h"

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

// A line holding no text, as text or as tokens: its syntax check fails at the empty line before
// it reads anything else, the records and the state around it included, and so does every
// computation of it (the one as a function of t reads the same empty text back). Each such line
// would repeat the first one of its state step for step. 0: not blank, 1: blank text, 2: blank
// tokens.
int BlankKind(const pentro::Line& line) {
  using pentro::LineState;
  if (!line.raw.empty() || !line.canonical.empty()) return 0;
  if (line.state == LineState::Text) return 1;
  return line.state == LineState::Tokenized && line.seq.count == 0 ? 2 : 0;
}

// Computes every line of the loaded state, each also as a function of t, and calls every
// defined user function, each within a bounded number of steps. Of the blank lines, most of a
// file's, only the first of each kind is computed.
void ComputeEverything(FuzzProgram& p) {
  pentro::Calculator& calc = p.calc;
  pentro::CalcState& s = calc.State();
  std::array<bool, 3> blankDone{};
  for (int line = 1; line <= pentro::kLineCount; ++line) {
    s.SetCurrentLine(line);
    if (const int kind = BlankKind(s.CurrentLine()); kind != 0) {
      if (blankDone[static_cast<std::size_t>(kind)]) continue;
      blankDone[static_cast<std::size_t>(kind)] = true;
    }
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

// Images that loaded into a fresh program and saved again to the same bytes. Loading an image
// into a fresh program gives the same state every time, so an image seen before needs no second
// check; most inputs are refused and save as the same image of a reset state. The images are
// kept in storage taken once, at the first input: memory that a run keeps would make libFuzzer
// run the input again to look for a leak.
class CheckedImages {
 public:
  CheckedImages() {
    for (std::vector<std::uint8_t>& slot : images_)
      slot.reserve(pentro::kMaxStatusFileBytes);
  }
  bool Contains(const std::vector<std::uint8_t>& image) const {
    for (const std::vector<std::uint8_t>& kept : images_)
      if (kept == image) return true;
    return false;
  }
  void Add(const std::vector<std::uint8_t>& image) {
    std::vector<std::uint8_t>& slot = images_[next_];
    next_ = (next_ + 1) % images_.size();
    if (image.size() > slot.capacity()) return;
    slot.assign(image.begin(), image.end());
  }

 private:
  std::array<std::vector<std::uint8_t>, 16> images_;
  std::size_t next_ = 0;
};

// Saving what a load took in and loading that again gives the same bytes.
void CheckFixedPoint(const std::vector<std::uint8_t>& once) {
  static CheckedImages checked;
  if (checked.Contains(once)) return;
  pentro::StatusHost host;
  auto again = std::make_unique<FuzzProgram>();
  const pentro::StatusReport report = pentro::LoadStatusImage(once, again->blocks, host);
  if (!report.Ok() || pentro::StatusImage(again->blocks) != once) __builtin_trap();
  checked.Add(once);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  pentro::StatusHost host;
  auto loaded = std::make_unique<FuzzProgram>();
  pentro::LoadStatusImage(std::span<const std::uint8_t>(data, size), loaded->blocks, host);
  CheckFixedPoint(pentro::StatusImage(loaded->blocks));

  ComputeEverything(*loaded);
  return 0;
}
