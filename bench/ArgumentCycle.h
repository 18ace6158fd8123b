// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

namespace pentro::bench {

// How many arguments each row of the function benchmarks cycles through.
constexpr int kCycleArguments = 64;

// kCycleArguments arguments spread evenly over [from, to], both ends included.
inline std::vector<long double> SpreadArguments(long double from, long double to) {
  std::vector<long double> a(kCycleArguments);
  for (int k = 0; k < kCycleArguments; ++k)
    a[k] = from + (to - from) * k / (kCycleArguments - 1);
  return a;
}

template <typename T>
[[gnu::noinline]] void Keep(T value) {
  benchmark::DoNotOptimize(value);
}

// The timed loop, apart from the objects it times (see EvalBench): the arguments in turn, the
// results summed.
template <typename F>
[[gnu::noinline]] void Cycle(benchmark::State& state, const std::vector<long double>& arguments,
                             F f) {
  long double sum = 0;
  std::size_t k = 0;
  for (auto _ : state) {
    sum += f(arguments[k]);
    k = (k + 1) % arguments.size();
  }
  Keep(sum);
}

}  // namespace pentro::bench
