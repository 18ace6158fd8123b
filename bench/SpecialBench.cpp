// SPDX-License-Identifier: GPL-3.0-or-later
// The special functions and distributions through EvalAtT against Boost.Math in long double, on
// the same 64 arguments of each function. Each benchmark cycles through its arguments and sums
// the results; the table printed at the end gives the medians per evaluation, their ratio and
// the largest relative difference of the two results over the arguments.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ArgumentCycle.h"
#include "RatioReporter.h"
#include "expr/Calculator.h"
#include "session/CoreEngines.h"

#include <boost/math/distributions/beta.hpp>
#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/distributions/gamma.hpp>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <boost/math/special_functions/gamma.hpp>

namespace {

using pentro::bench::Cycle;

// One comparison: the calculator line and the Boost function must compute the same quantity, and
// [from, to] must lie where both are defined. The name must be unique, since it joins the timings
// of a row to its line in the table.
struct Row {
  const char* name;
  const char* pentro;
  long double from;  // the arguments are spread evenly over [from, to]
  long double to;
  // A plain function pointer, so only a lambda without captures fits here.
  long double (*peer)(long double);
};

namespace bm = boost::math;
using Normal = bm::normal_distribution<long double>;
using Student = bm::students_t_distribution<long double>;
using Beta = bm::beta_distribution<long double>;
using GammaD = bm::gamma_distribution<long double>;
using Chi = bm::chi_squared_distribution<long double>;
using Fisher = bm::fisher_f_distribution<long double>;
// The binomial quantile of a continuous k, as ipbin's.
using Binomial = bm::binomial_distribution<
    long double, bm::policies::policy<bm::policies::discrete_quantile<bm::policies::real>>>;
// The expression is pasted into the lambda and reads its parameter t. A distribution built inside
// it, such as Normal(0, 1), is therefore constructed on every call, and that cost belongs to the
// Boost time.
#define PEER(expression) [](long double t) { return static_cast<long double>(expression); }

// Quantile rows stop short of 0 and 1, where for example the normal quantile is infinite. The
// ranges of the large beta rows are narrow because the distribution is: with both shapes 1E9 the
// standard deviation is about 1.12E-5, so 0.49996 to 0.50004 covers roughly 3.6 deviations on each
// side of 0.5.
const Row kRows[] = {
    {"pgau", "pgau(t,0,1)", -5, 5, PEER(bm::cdf(Normal(0, 1), t))},
    {"qgau", "qgau(t,0,1)", -5, 5, PEER(bm::cdf(bm::complement(Normal(0, 1), t)))},
    {"agau", "agau(t,0,1)", 0.01L, 5, PEER(bm::erf(t / std::sqrt(2.0L)))},
    {"ipgau", "ipgau(t,0,1)", 0.001L, 0.999L, PEER(bm::quantile(Normal(0, 1), t))},
    {"iqgau", "iqgau(t,0,1)", 1E-10L, 0.999L, PEER(bm::quantile(bm::complement(Normal(0, 1), t)))},
    {"pstu_5", "pstu(t,5)", -5, 5, PEER(bm::cdf(Student(5), t))},
    {"pstu_1e6", "pstu(t,1E6)", -5, 5, PEER(bm::cdf(Student(1E6L), t))},
    {"ipstu_5", "ipstu(t,5)", 0.001L, 0.999L, PEER(bm::quantile(Student(5), t))},
    {"pbet_2_3", "pbet(t,2,3)", 0.01L, 0.99L, PEER(bm::cdf(Beta(2, 3), t))},
    {"pbet_30_50", "pbet(t,30,50.5)", 0.2L, 0.55L, PEER(bm::cdf(Beta(30, 50.5L), t))},
    {"ipbet_2_3", "ipbet(t,2,3)", 0.001L, 0.999L, PEER(bm::quantile(Beta(2, 3), t))},
    {"pgam_3", "pgam(t,3)", 0.1L, 10, PEER(bm::gamma_p(3.0L, t))},
    {"pgam_100", "pgam(t,100)", 70, 130, PEER(bm::gamma_p(100.0L, t))},
    {"ipgam_3", "ipgam(t,3)", 0.001L, 0.999L, PEER(bm::gamma_p_inv(3.0L, t))},
    {"pchi_4", "pchi(t,4)", 0.1L, 15, PEER(bm::cdf(Chi(4), t))},
    {"ipchi_4", "ipchi(t,4)", 0.001L, 0.999L, PEER(bm::quantile(Chi(4), t))},
    {"psne_3_4", "psne(t,3,4)", 0.05L, 10, PEER(bm::cdf(Fisher(3, 4), t))},
    {"ipbin", "ipbin(t,10,0.4)", 0.001L, 0.999L, PEER(bm::quantile(Binomial(10, 0.4L), t))},
    {"gam", "gam(t)", 0.5L, 20, PEER(bm::tgamma(t))},
    {"lgm", "lgm(t)", 0.5L, 100, PEER(bm::lgamma(t))},
    {"pbet_1e9", "pbet(t,1E9,1E9)", 0.49996L, 0.50004L, PEER(bm::cdf(Beta(1E9L, 1E9L), t))},
    {"pbet_1e10", "pbet(t,1E10,1E10)", 0.499988L, 0.500012L, PEER(bm::cdf(Beta(1E10L, 1E10L), t))},
    {"ipbet_1e9", "ipbet(t,1E9,1E9)", 0.001L, 0.999L, PEER(bm::quantile(Beta(1E9L, 1E9L), t))},
};

// Both timings and Difference take their arguments from here, so speed and agreement refer to the
// same points. For -5 to 5 the step is 10/63, about 0.159.
std::vector<long double> Arguments(const Row& row) {
  return pentro::bench::SpreadArguments(row.from, row.to);
}

// Must run before the first EvalAtT on the calculator, which then evaluates this line for each t.
void PrepareFunction(pentro::Calculator& calc, const Row& row) {
  pentro::EditText edit{row.pentro, 0};
  calc.PrepareLineAsFunction(edit);
}

// The calculator is built and the line prepared before the loop in Cycle starts the clock, so only
// the evaluations are timed.
void BM_EvalAtT(benchmark::State& state, const Row* row) {
  pentro::Calculator calc(std::make_unique<pentro::CoreEngines>());
  PrepareFunction(calc, *row);
  const std::vector<long double> arguments = Arguments(*row);
  Cycle(state, arguments, [&calc](long double t) { return calc.EvalAtT(t); });
}

// Cycle receives the pointer itself, so each evaluation includes an indirect call.
void BM_Boost(benchmark::State& state, const Row* row) {
  const std::vector<long double> arguments = Arguments(*row);
  Cycle(state, arguments, row->peer);
}

// The largest relative difference of the two results over the arguments.
double Difference(const Row& row) {
  pentro::Calculator calc(std::make_unique<pentro::CoreEngines>());
  PrepareFunction(calc, row);
  double worst = 0;
  for (long double t : Arguments(row)) {
    const long double ours = calc.EvalAtT(t);
    const long double peer = row.peer(t);
    // Relative to Boost's value: 1.002 against 1 gives 0.002. Where Boost returns exactly 0 the
    // division is impossible, and the absolute size of our result is taken instead.
    const long double d = peer == 0 ? std::fabs(ours) : std::fabs(ours - peer) / std::fabs(peer);
    if (!(d <= worst)) worst = static_cast<double>(d);
  }
  return worst;
}

}  // namespace

int main(int argc, char** argv) {
  for (const Row& row : kRows) {
    const std::string name = row.name;
    // The benchmark keeps a pointer to the row, which stays valid because kRows has static
    // storage. No unit is set, so times come in the library's default nanoseconds, as the table
    // heading says.
    benchmark::RegisterBenchmark(("EvalAtT/" + name).c_str(), BM_EvalAtT, &row);
    benchmark::RegisterBenchmark(("Boost/" + name).c_str(), BM_Boost, &row);
  }
  // Reads the benchmark options, such as a filter or repetitions, so it has to precede the run.
  benchmark::Initialize(&argc, argv);
  pentro::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto& t = reporter.times;
  std::printf("\nns per evaluation (medians), %d arguments each\n", pentro::bench::kCycleArguments);
  std::printf("%-11s %-18s %11s %11s %8s %10s\n", "row", "expression", "EvalAtT", "Boost", "ratio",
              "difference");
  for (const Row& row : kRows) {
    const std::string n = row.name;
    // A row whose EvalAtT benchmark did not run, for instance because of a filter, is left out,
    // and its Difference is not computed.
    if (!t.count("EvalAtT/" + n)) continue;
    const double ours = t["EvalAtT/" + n];
    // Without a Boost time the row is still printed, with 0 for both the time and the ratio.
    const double peer = t.count("Boost/" + n) ? t["Boost/" + n] : 0;
    // A ratio above 1 means EvalAtT is slower: 150 ns against 100 prints 1.50. Difference runs
    // here, after all the timed runs, so its work cannot disturb them.
    std::printf("%-11s %-18s %11.1f %11.1f %8.2f %10.2g\n", row.name, row.pentro, ours, peer,
                peer > 0 ? ours / peer : 0.0, Difference(row));
  }
  benchmark::Shutdown();
  return 0;
}
