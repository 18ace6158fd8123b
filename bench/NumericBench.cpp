// SPDX-License-Identifier: GPL-3.0-or-later
// The numerical methods on functions of t computed by EvalAtT, against GSL on the same
// integrands written in C: the integral (RombergIntegral) against gsl_integration_qags, the zero
// (BisectZero) against Brent's method (gsl_root_fsolver_brent). Each row prints the time of one
// whole computation and the number of evaluations of f that it makes; a computation that ends
// with an error (the pole) is timed up to the error.
#include <benchmark/benchmark.h>

#include <gsl/gsl_errno.h>
#include <gsl/gsl_integration.h>
#include <gsl/gsl_roots.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "LineFunction.h"
#include "RatioReporter.h"
#include "base/Exceptions.h"
#include "expr/Calculator.h"
#include "numeric/NumericMethods.h"
#include "session/FunctionOfT.h"

namespace {

// The accuracy asked of every computation.
constexpr double kAccuracy = 1E-15;
// Room for pieces of QAGS.
constexpr std::size_t kQagsPieces = 100000;

struct Integral {
  const char* name;
  const char* line;  // the function of t as the calculator reads it
  double (*c)(double);
  long double a, b;
};

const Integral kIntegrals[] = {
    {"ln_1E-300", "ln t", [](double t) { return std::log(t); }, 1E-300L, 1},
    {"ln_0", "ln t", [](double t) { return std::log(t); }, 0, 1},
    {"rsqrt_1E-300", "1/sqr t", [](double t) { return 1 / std::sqrt(t); }, 1E-300L, 1},
    {"rsqrt_0", "1/sqr t", [](double t) { return 1 / std::sqrt(t); }, 0, 1},
    {"circle", "sqr(1-t*t)", [](double t) { return std::sqrt(1 - t * t); }, -1, 1},
    {"cos1000", "cos(1000*t)", [](double t) { return std::cos(1000 * t); }, 0, 1},
    {"pole", "1/(t-0.4)", [](double t) { return 1 / (t - 0.4); }, 0, 1},
};

struct Zero {
  const char* name;
  const char* line;
  double (*c)(double);
  long double x1, x2;
};

const Zero kZeros[] = {
    {"cos_t-t", "cos t-t", [](double t) { return std::cos(t) - t; }, 0, 1},
};

// Evaluations of the last computation of each benchmark, for the table.
std::map<std::string, long long> evaluations;

template <typename T>
[[gnu::noinline]] void Keep(T value) {
  benchmark::DoNotOptimize(value);
}

// The integral or the zero on the calculator's function of t; 0 when it ends with an error.
long double Method(const pentro::RealFunction& f, bool zero, long double a, long double b) {
  try {
    return zero ? pentro::BisectZero(f, nullptr, a, b, kAccuracy)
                : pentro::RombergIntegral(f, nullptr, a, b, kAccuracy);
  } catch (const pentro::Error&) {
    return 0;
  }
}

void BM_Ours(benchmark::State& state, const char* name, const char* line, bool zero, long double a,
             long double b) {
  pentro::bench::LineFunction function(line);
  Method(function.Counted(), zero, a, b);
  evaluations[std::string("ours/") + name] = function.Evaluations();
  const pentro::RealFunction f = function.Plain();
  for (auto _ : state)
    Keep(Method(f, zero, a, b));
}

// GSL's integrand: the C function, counting its calls when count is set.
struct GslIntegrand {
  double (*c)(double);
  long long* count;
};

double CallGsl(double t, void* params) {
  auto* p = static_cast<GslIntegrand*>(params);
  if (p->count) ++*p->count;
  return p->c(t);
}

double Qags(gsl_integration_workspace* w, GslIntegrand* integrand, double a, double b) {
  gsl_function F{CallGsl, integrand};
  double result = 0;
  double error = 0;
  gsl_integration_qags(&F, a, b, kAccuracy, kAccuracy, kQagsPieces, w, &result, &error);
  return result;
}

void BM_Qags(benchmark::State& state, const Integral* e) {
  gsl_set_error_handler_off();
  gsl_integration_workspace* w = gsl_integration_workspace_alloc(kQagsPieces);
  long long count = 0;
  GslIntegrand counted{e->c, &count};
  Qags(w, &counted, static_cast<double>(e->a), static_cast<double>(e->b));
  evaluations[std::string("gsl/") + e->name] = count;
  GslIntegrand plain{e->c, nullptr};
  for (auto _ : state)
    Keep(Qags(w, &plain, static_cast<double>(e->a), static_cast<double>(e->b)));
  gsl_integration_workspace_free(w);
}

double Brent(gsl_root_fsolver* s, GslIntegrand* f, double x1, double x2) {
  gsl_function F{CallGsl, f};
  gsl_root_fsolver_set(s, &F, x1, x2);
  for (int i = 0; i < 200; ++i) {
    gsl_root_fsolver_iterate(s);
    const double lo = gsl_root_fsolver_x_lower(s);
    const double hi = gsl_root_fsolver_x_upper(s);
    if (gsl_root_test_interval(lo, hi, 0, kAccuracy) == GSL_SUCCESS) break;
  }
  return gsl_root_fsolver_root(s);
}

void BM_Brent(benchmark::State& state, const Zero* e) {
  gsl_set_error_handler_off();
  gsl_root_fsolver* s = gsl_root_fsolver_alloc(gsl_root_fsolver_brent);
  long long count = 0;
  GslIntegrand counted{e->c, &count};
  Brent(s, &counted, static_cast<double>(e->x1), static_cast<double>(e->x2));
  evaluations[std::string("gsl/") + e->name] = count;
  GslIntegrand plain{e->c, nullptr};
  for (auto _ : state)
    Keep(Brent(s, &plain, static_cast<double>(e->x1), static_cast<double>(e->x2)));
  gsl_root_fsolver_free(s);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> rows;
  for (const Integral& e : kIntegrals) {
    rows.push_back(e.name);
    benchmark::RegisterBenchmark((std::string("ours/") + e.name).c_str(), BM_Ours, e.name, e.line,
                                 false, e.a, e.b)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((std::string("gsl/") + e.name).c_str(), BM_Qags, &e)
        ->Unit(benchmark::kMicrosecond);
  }
  for (const Zero& e : kZeros) {
    rows.push_back(e.name);
    benchmark::RegisterBenchmark((std::string("ours/") + e.name).c_str(), BM_Ours, e.name, e.line,
                                 true, e.x1, e.x2)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((std::string("gsl/") + e.name).c_str(), BM_Brent, &e)
        ->Unit(benchmark::kMicrosecond);
  }
  benchmark::Initialize(&argc, argv);
  pentro::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto& t = reporter.times;
  std::printf(
      "\naccuracy 1E-15; integrals against QAGS, zeros against Brent; us per computation\n");
  std::printf("%-13s | %10s %9s | %10s %9s | %8s %8s\n", "", "ours", "evals", "GSL", "evals",
              "time", "evals");
  for (const std::string& n : rows) {
    const double ours = t["ours/" + n], gsl = t["gsl/" + n];
    const long long oursN = evaluations["ours/" + n], gslN = evaluations["gsl/" + n];
    std::printf("%-13s | %10.2f %9lld | %10.2f %9lld | %8.2f %8.2f\n", n.c_str(), ours, oursN, gsl,
                gslN, pentro::bench::Ratio(ours, gsl),
                pentro::bench::Ratio(static_cast<double>(oursN), static_cast<double>(gslN)));
  }
  benchmark::Shutdown();
  return 0;
}
