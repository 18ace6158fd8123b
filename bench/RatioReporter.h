// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace pentro::bench {

// A console reporter that also keeps the time per iteration of every benchmark, by name, for a
// table of ratios printed after the runs: with repetitions the median of the runs, without them
// the single run.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const std::string name = run.run_name.function_name;
      if (run.run_type == Run::RT_Iteration && !times.count(name))
        times[name] = run.GetAdjustedRealTime();
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
        times[name] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;
};

// a / b, or 0 when either is missing.
inline double Ratio(double a, double b) {
  return a > 0 && b > 0 ? a / b : 0.0;
}

}  // namespace pentro::bench
