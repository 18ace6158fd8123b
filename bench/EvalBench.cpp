// SPDX-License-Identifier: GPL-3.0-or-later
// EvalAtT against muParser and a hand-written long double function, on the same expressions,
// in two harnesses:
// - per call: the argument of each call is computed in the loop and each result kept in the
//   register it comes in (the native function reads its argument through a volatile, as
//   before);
// - array: the arguments come from an array and the results are summed, nothing volatile; the
//   native function is called through a pointer. This is the fair measure of the hardware.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "expr/Calculator.h"

#ifdef PENTRO_HAVE_MUPARSER
#include <muParser.h>
#endif

namespace {

constexpr int kArguments = 1000000;
// Arguments of the array harness: spread over the same range as the per-call ones.
constexpr int kArrayArguments = 1024;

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

const std::array<long double, kArrayArguments>& ArrayArguments() {
  static const auto arguments = [] {
    std::array<long double, kArrayArguments> a{};
    for (int k = 0; k < kArrayArguments; ++k)
      a[k] = Argument(k * (kArguments / kArrayArguments));
    return a;
  }();
  return arguments;
}

// The timed loops live in functions of their own, apart from the objects they time, and the sum
// is kept by a call after the loop: in a frame that also holds a calculator, or with
// DoNotOptimize on the sum itself (whose operand may only be memory), GCC keeps a long double
// sum in memory, so every addition would go through an 80-bit store and reload.

template <typename T>
[[gnu::noinline]] void Keep(T value) {
  benchmark::DoNotOptimize(value);
}

// Keeps a result in the register it comes in. DoNotOptimize keeps a double in its register, but
// its operand cannot be an x87 register, so it would store every long double to memory.
inline void KeepResult(double v) {
  benchmark::DoNotOptimize(v);
}

inline void KeepResult(long double v) {
  asm volatile("" : : "f"(v) : "memory");
}

// Per call: the argument is computed in the loop and each result kept in its register.
template <typename F>
[[gnu::noinline]] void PerCall(benchmark::State& state, F&& f) {
  int i = 0;
  for (auto _ : state) {
    KeepResult(f(Argument(i)));
    ++i;
  }
}

// Array: the arguments come from an array and the results are summed.
template <typename T, typename F>
[[gnu::noinline]] void SumOverArray(benchmark::State& state,
                                    const std::array<T, kArrayArguments>& arguments, F&& f) {
  T sum = 0;
  int k = 0;
  for (auto _ : state) {
    sum += f(arguments[k]);
    k = (k + 1) % kArrayArguments;
  }
  Keep(sum);
}

void BM_EvalAtT(benchmark::State& state, const Expression* e) {
  pentro::Calculator calc;
  pentro::EditText edit{e->pentro, 0};
  calc.PrepareLineAsFunction(edit);
  PerCall(state, [&calc](long double t) { return calc.EvalAtT(t); });
}

void BM_EvalAtTArray(benchmark::State& state, const Expression* e) {
  pentro::Calculator calc;
  pentro::EditText edit{e->pentro, 0};
  calc.PrepareLineAsFunction(edit);
  SumOverArray(state, ArrayArguments(), [&calc](long double t) { return calc.EvalAtT(t); });
}

void BM_Native(benchmark::State& state, const Expression* e) {
  PerCall(state, [f = e->native](long double t) {
    volatile long double v = t;
    return f(v);
  });
}

void BM_NativeArray(benchmark::State& state, const Expression* e) {
  long double (*f)(long double) = e->native;
  benchmark::DoNotOptimize(f);  // called through the pointer, not inlined
  SumOverArray(state, ArrayArguments(), f);
}

#ifdef PENTRO_HAVE_MUPARSER
void BM_MuParser(benchmark::State& state, const Expression* e) {
  mu::Parser parser;
  double t = 0;
  parser.DefineVar("t", &t);
  parser.SetExpr(e->muparser);
  PerCall(state, [&](long double x) {
    t = static_cast<double>(x);
    return parser.Eval();
  });
}

void BM_MuParserArray(benchmark::State& state, const Expression* e) {
  mu::Parser parser;
  double t = 0;
  parser.DefineVar("t", &t);
  parser.SetExpr(e->muparser);
  std::array<double, kArrayArguments> arguments{};
  std::transform(ArrayArguments().begin(), ArrayArguments().end(), arguments.begin(),
                 [](long double x) { return static_cast<double>(x); });
  SumOverArray(state, arguments, [&](double x) {
    t = x;
    return parser.Eval();
  });
}
#endif

}  // namespace

int main(int argc, char** argv) {
  for (const Expression& e : kExpressions) {
    const std::string name = e.name;
    benchmark::RegisterBenchmark(("EvalAtT/" + name).c_str(), BM_EvalAtT, &e);
#ifdef PENTRO_HAVE_MUPARSER
    benchmark::RegisterBenchmark(("muParser/" + name).c_str(), BM_MuParser, &e);
#endif
    benchmark::RegisterBenchmark(("native/" + name).c_str(), BM_Native, &e);
    benchmark::RegisterBenchmark(("EvalAtT_array/" + name).c_str(), BM_EvalAtTArray, &e);
#ifdef PENTRO_HAVE_MUPARSER
    benchmark::RegisterBenchmark(("muParser_array/" + name).c_str(), BM_MuParserArray, &e);
#endif
    benchmark::RegisterBenchmark(("native_array/" + name).c_str(), BM_NativeArray, &e);
  }
  benchmark::Initialize(&argc, argv);
  pentro::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto& t = reporter.times;
  std::printf(
      "\nns per evaluation; per call: computed argument, volatile native; array: "
      "arguments from an array, results summed\n");
  std::printf("%-11s | %8s %8s %8s %7s %7s | %8s %8s %8s %7s %7s\n", "", "EvalAtT", "muParser",
              "native", "/muP", "/native", "EvalAtT", "muParser", "native", "/muP", "/native");
  std::printf("%-11s | %41s | %41s\n", "expression", "per call", "array");
  for (const Expression& e : kExpressions) {
    const std::string n = e.name;
    const double ours = t["EvalAtT/" + n], mu = t["muParser/" + n], native = t["native/" + n];
    const double oursA = t["EvalAtT_array/" + n], muA = t["muParser_array/" + n],
                 nativeA = t["native_array/" + n];
    std::printf("%-11s | %8.2f %8.2f %8.2f %7.2f %7.2f | %8.2f %8.2f %8.2f %7.2f %7.2f\n", e.name,
                ours, mu, native, pentro::bench::Ratio(ours, mu),
                pentro::bench::Ratio(ours, native), oursA, muA, nativeA,
                pentro::bench::Ratio(oursA, muA), pentro::bench::Ratio(oursA, nativeA));
  }
  benchmark::Shutdown();
  return 0;
}
