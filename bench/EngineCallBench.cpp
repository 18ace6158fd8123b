// SPDX-License-Identifier: GPL-3.0-or-later
// The evaluator's own cost around a call of an engine function: each line through EvalAtT
// against the same function called directly, and through the engines' interface as the
// evaluator reaches it, on the same 64 arguments. agau at a distance of 9 or more returns 1
// after its argument checks, so its row is nearly all the cost of the call itself.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "ArgumentCycle.h"
#include "RatioReporter.h"
#include "expr/Calculator.h"
#include "session/CoreEngines.h"
#include "special/DistributionCode.h"
#include "special/DistributionFamilies.h"

namespace {

using pentro::bench::Cycle;

struct Row {
  const char* name;
  const char* line;
  int code;          // of the function, for the call through the engines
  long double from;  // the arguments are spread evenly over [from, to]
  long double to;
  long double (*direct)(long double);
};

constexpr int Code(pentro::DistributionCode c) {
  return static_cast<int>(c);
}

const Row kRows[] = {
    {"agau_far", "agau(t,0,1)", Code(pentro::DistributionCode::Agau), 9, 10,
     [](long double t) { return pentro::Agau(t, 0, 1); }},
    {"fgau_far", "fgau(t,0,1)", Code(pentro::DistributionCode::Fgau), 2E9L, 3E9L,
     [](long double t) { return pentro::Fgau(t, 0, 1); }},
    {"ipgau", "ipgau(t,0,1)", Code(pentro::DistributionCode::Ipgau), 0.001L, 0.999L,
     [](long double t) { return pentro::Ipgau(t, 0, 1); }},
};

std::vector<long double> Arguments(const Row& row) {
  return pentro::bench::SpreadArguments(row.from, row.to);
}

void BM_EvalAtT(benchmark::State& state, const Row* row) {
  pentro::Calculator calc(std::make_unique<pentro::CoreEngines>());
  pentro::EditText edit{row->line, 0};
  calc.PrepareLineAsFunction(edit);
  const std::vector<long double> arguments = Arguments(*row);
  Cycle(state, arguments, [&calc](long double t) { return calc.EvalAtT(t); });
}

void BM_Engines(benchmark::State& state, const Row* row) {
  pentro::CoreEngines core;
  pentro::FunctionEngines* engines = &core;
  benchmark::DoNotOptimize(engines);  // called through the interface, as the evaluator calls it
  const std::vector<long double> arguments = Arguments(*row);
  const int code = row->code;
  Cycle(state, arguments,
        [engines, code](long double t) { return engines->Special(code, t, 0, 1); });
}

void BM_Direct(benchmark::State& state, const Row* row) {
  long double (*f)(long double) = row->direct;
  benchmark::DoNotOptimize(f);  // called through the pointer, not inlined
  Cycle(state, Arguments(*row), f);
}

}  // namespace

int main(int argc, char** argv) {
  for (const Row& row : kRows) {
    const std::string name = row.name;
    benchmark::RegisterBenchmark(("EvalAtT/" + name).c_str(), BM_EvalAtT, &row);
    benchmark::RegisterBenchmark(("engines/" + name).c_str(), BM_Engines, &row);
    benchmark::RegisterBenchmark(("direct/" + name).c_str(), BM_Direct, &row);
  }
  benchmark::Initialize(&argc, argv);
  pentro::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto& t = reporter.times;
  std::printf("\nns per evaluation (medians), %d arguments each\n", pentro::bench::kCycleArguments);
  std::printf("%-9s %-13s %8s %8s %8s %10s %10s\n", "row", "line", "EvalAtT", "engines", "direct",
              "EvalAtT-d", "engines-d");
  for (const Row& row : kRows) {
    const std::string n = row.name;
    const double ours = t["EvalAtT/" + n], engines = t["engines/" + n], direct = t["direct/" + n];
    std::printf("%-9s %-13s %8.1f %8.1f %8.1f %10.1f %10.1f\n", row.name, row.line, ours, engines,
                direct, ours - direct, engines - direct);
  }
  benchmark::Shutdown();
  return 0;
}
