// EvalAtT against muParser and a hand-written long double function, on the same expressions.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "expr/Calculator.h"

#ifdef PENTRO_HAVE_MUPARSER
#include <muParser.h>
#endif

namespace {

constexpr int kArguments = 1000000;

struct Expression {
  const char* name;
  const char* pentro;
  const char* muparser;
  long double (*native)(long double);
};

const Expression kExpressions[] = {
    {"poly", "t^2+3t-1", "t^2+3*t-1", [](long double t) { return t * t + 3 * t - 1; }},
    {"sin_exp", "sin t*exp(-t/5)", "sin(t)*exp(-t/5)",
     [](long double t) { return std::sin(t) * std::exp(-t / 5); }},
    {"sqrt_ratio", "sqr(1+t^2)/(1+t)", "sqrt(1+t^2)/(1+t)",
     [](long double t) { return std::sqrt(1 + t * t) / (1 + t); }},
    {"const_sub", "ten 3*t+t", "10^3*t+t", [](long double t) { return 1000 * t + t; }},
};

long double Argument(int i) {
  return 0.001L + static_cast<long double>(i % kArguments) * 1e-6L;
}

void BM_EvalAtT(benchmark::State& state, const Expression* e) {
  pentro::Calculator calc;
  pentro::EditText edit{e->pentro, 0};
  calc.PrepareLineAsFunction(edit);
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(calc.EvalAtT(Argument(i)));
    ++i;
  }
}

void BM_Native(benchmark::State& state, const Expression* e) {
  int i = 0;
  for (auto _ : state) {
    volatile long double t = Argument(i);
    benchmark::DoNotOptimize(e->native(t));
    ++i;
  }
}

#ifdef PENTRO_HAVE_MUPARSER
void BM_MuParser(benchmark::State& state, const Expression* e) {
  mu::Parser parser;
  double t = 0;
  parser.DefineVar("t", &t);
  parser.SetExpr(e->muparser);
  int i = 0;
  for (auto _ : state) {
    t = static_cast<double>(Argument(i));
    benchmark::DoNotOptimize(parser.Eval());
    ++i;
  }
}
#endif

// Collects the time per iteration of every run for the ratio table printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    // With repetitions the mean of the runs counts; without, the single run.
    for (const Run& run : runs) {
      const std::string name = run.run_name.function_name;
      if (run.run_type == Run::RT_Iteration && !times.count(name))
        times[name] = run.GetAdjustedRealTime();
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "mean")
        times[name] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
  for (const Expression& e : kExpressions) {
    benchmark::RegisterBenchmark((std::string("EvalAtT/") + e.name).c_str(), BM_EvalAtT, &e);
#ifdef PENTRO_HAVE_MUPARSER
    benchmark::RegisterBenchmark((std::string("muParser/") + e.name).c_str(), BM_MuParser, &e);
#endif
    benchmark::RegisterBenchmark((std::string("native/") + e.name).c_str(), BM_Native, &e);
  }
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n%-12s %12s %12s %12s %14s %14s\n", "expression", "EvalAtT ns", "muParser ns",
              "native ns", "EvalAtT/muP", "EvalAtT/native");
  for (const Expression& e : kExpressions) {
    const double ours = reporter.times[std::string("EvalAtT/") + e.name];
    const double mu = reporter.times[std::string("muParser/") + e.name];
    const double native = reporter.times[std::string("native/") + e.name];
    std::printf("%-12s %12.2f %12.2f %12.2f %14.2f %14.2f\n", e.name, ours, mu, native,
                mu > 0 ? ours / mu : 0.0, native > 0 ? ours / native : 0.0);
  }
  benchmark::Shutdown();
  return 0;
}
