// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and loading the status file image, as the program does at its end and at its start:
// a state with lines, user functions, linear-algebra objects and data points.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "session/Session.h"

namespace {

// Times the making of a status image in memory and the loading of such an image. Both benchmarks
// take their state from the same builder, which defines a user function, computes five lines into
// t, and then fills the linear-algebra objects and the data buffer. Saving repeats over one
// unchanged session; loading reads one image repeatedly into a second session that lives through
// all passes.
void Compute(pentro::Calculator& calc, const std::string& text) {
  pentro::EditText edit{text, static_cast<int>(text.size())};
  calc.ComputeIntoVariable(pentro::tok::kT, edit);
}

std::unique_ptr<pentro::Session> FilledSession() {
  auto session = std::make_unique<pentro::Session>();
  pentro::Calculator& calc = session->Calc();
  pentro::CalcState& s = calc.State();
  s.SetUserFunctionName(pentro::tok::kFirstUser, "sq2");
  // The caret 5 is the end of the text. The function is defined before the lines below are
  // computed, as three of them call it: sq2(sq2(2))/7 goes through 5 and 26 to 26/7.
  calc.StoreEdit({"t^2+1", 5});
  s.DefineUserFunction(pentro::tok::kFirstUser);
  const char* lines[] = {"2+3*4", "sq2(3)", "sin(30)-abs(-3)", "-2^2", "sq2(sq2(2))/7"};
  for (int k = 0; k < 5; ++k) {
    s.SetCurrentLine(k + 1);
    Compute(calc, lines[k]);
  }
  session->Engines().Linear().SetAllSizes(8);
  session->Engines().Data().SetPointCount(200);
  for (int i = 1; i <= 200; ++i)
    session->Engines().Data().PutPoint(i, i, 1.0L / i);
  return session;
}

void BM_SaveStatusImage(benchmark::State& state) {
  const auto session = FilledSession();
  for (auto _ : state)
    benchmark::DoNotOptimize(pentro::StatusImage(session->Blocks()));
}
BENCHMARK(BM_SaveStatusImage);

void BM_LoadStatusImage(benchmark::State& state) {
  const std::vector<std::uint8_t> image = pentro::StatusImage(FilledSession()->Blocks());
  // Made once outside the loop, so the building of a session is not timed.
  auto target = std::make_unique<pentro::Session>();
  pentro::StatusHost host;
  for (auto _ : state) {
    const pentro::StatusReport report = pentro::LoadStatusImage(image, target->Blocks(), host);
    if (!report.Ok()) state.SkipWithError("the image does not load");
  }
}
BENCHMARK(BM_LoadStatusImage);

}  // namespace

BENCHMARK_MAIN();
