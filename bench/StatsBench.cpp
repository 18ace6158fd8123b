// SPDX-License-Identifier: GPL-3.0-or-later
// The heavy statistics commands: a degree-9 regression on a full series, and filling the buffer
// from a function of t.
#include <benchmark/benchmark.h>

#include <cmath>

#include "expr/Calculator.h"
#include "session/Session.h"
#include "stats/Regression.h"

namespace {

// Times two jobs on a buffer of 3200 points: fitting a polynomial of degree 9, and refilling both
// series from a function of t. Each benchmark prepares its buffer before its loop, so the setup
// stays out of the measured time.
constexpr int kPoints = 3200;

void BM_RegressionDegree9(benchmark::State& state) {
  pentro::TDataBuffer data;
  data.AllocateBuffer(pentro::BufferMode::XY, kPoints);
  data.SetPointCount(kPoints);
  for (int i = 1; i <= kPoints; ++i) {
    const long double x = i * 0.01L;
    // Points count from 1. The last term adds a small sawtooth of 0 to 0.006 to the sine: point 10
    // gets x = 0.1 and sin(0.1) + 0.003.
    data.PutPoint(i, x, std::sin(x) + 0.001L * (i % 7));
  }
  for (auto _ : state)
    benchmark::DoNotOptimize(pentro::PolynomialRegression(data, 9));
}
BENCHMARK(BM_RegressionDegree9)->Unit(benchmark::kMillisecond);

void BM_FillBothSeries(benchmark::State& state) {
  pentro::Session session;
  pentro::Calculator& calc = session.Calc();
  pentro::TDataBuffer& data = session.Engines().Data();
  data.SetPointCount(kPoints);
  pentro::EditText edit{"sin t*exp(-t/500)", 0};
  calc.PrepareLineAsFunction(edit);
  // Evaluates the line prepared just above, so the preparation has to come first.
  const pentro::RealFunction f = [&calc](long double t) { return calc.EvalAtT(t); };
  const pentro::PollCallback poll = [] {};
  for (auto _ : state) {
    benchmark::DoNotOptimize(data.FillFromFunction(f, pentro::FillKind::AllX, poll));
    benchmark::DoNotOptimize(data.FillFromFunction(f, pentro::FillKind::AllY, poll));
  }
}
BENCHMARK(BM_FillBothSeries)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
