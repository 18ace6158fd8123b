// SPDX-License-Identifier: GPL-3.0-or-later
// Many cheap evaluations of a function of t through the methods that make them: the sum over
// 10^6 terms (IndexedSum) beside the same sum as a hand-written long double loop, and a data
// fill of 3200 points. Each row prints the evaluations of one run and the time per evaluation.
// Run pinned and interleaved, e.g. taskset -c 2 build/bench/MethodBench
// --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
#include <benchmark/benchmark.h>

#include <memory>

#include "LineFunction.h"
#include "numeric/NumericMethods.h"
#include "stats/DataBuffer.h"

namespace {

constexpr long long kTerms = 1000000;

void PerEvaluation(benchmark::State& state, long long evaluations) {
  state.counters["evaluations"] = static_cast<double>(evaluations);
  state.counters["per_evaluation"] =
      benchmark::Counter(static_cast<double>(evaluations) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// :sum 1/t^2 from 1 to 10^6 by 1.
void BM_SumOurs(benchmark::State& state) {
  pentro::bench::LineFunction function("1/t^2");
  const pentro::RealFunction f = function.Plain();
  const pentro::PollCallback poll = [] {};
  for (auto _ : state)
    benchmark::DoNotOptimize(pentro::IndexedSum(f, poll, 1, kTerms, 1));
  PerEvaluation(state, kTerms);
}
BENCHMARK(BM_SumOurs)->Unit(benchmark::kMillisecond);

// The same sum written by hand in long double.
void BM_SumLoop(benchmark::State& state) {
  for (auto _ : state) {
    long double sum = 0;
    long double t = 1;
    for (long long i = 0; i < kTerms; ++i) {
      long double term = 1 / (t * t);
      benchmark::DoNotOptimize(term);
      sum += term;
      t += 1;
    }
    benchmark::DoNotOptimize(sum);
  }
  PerEvaluation(state, kTerms);
}
BENCHMARK(BM_SumLoop)->Unit(benchmark::kMillisecond);

// Data fill: the 3200 points of an X-only buffer from ipgau at probabilities 1/3201 ... 3200/3201.
void BM_DataFillIpgau(benchmark::State& state) {
  pentro::bench::LineFunction function("ipgau(t/3201,0,1)");
  const pentro::RealFunction f = function.Plain();
  const pentro::PollCallback poll = [] {};
  pentro::TDataBuffer buffer;
  const int points = buffer.AllocateBuffer(pentro::BufferMode::XOnly, 3200);
  buffer.SetPointCount(points);
  for (auto _ : state) {
    if (!buffer.FillFromFunction(f, pentro::FillKind::AllX, poll))
      state.SkipWithError("some points not computed");
  }
  PerEvaluation(state, points);
}
BENCHMARK(BM_DataFillIpgau)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
