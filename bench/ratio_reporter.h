// SPDX-License-Identifier: MIT
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tarvelin {

// Prints the usual table, then each measured benchmark's time as a ratio of its
// reference measured in the same run: "name / reference = 1.23". With
// repetitions, the ratio is of the medians.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // pairs: (benchmark name, reference benchmark name).
  explicit RatioReporter(std::vector<std::pair<std::string, std::string>> pairs)
      : pairs_(std::move(pairs)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
      times_[run.run_name.str()] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\nRatios (lower is faster):\n");
    for (const auto& [name, reference] : pairs_) {
      if (!times_.count(name) || !times_.count(reference)) continue;
      std::printf("  %-48s / %-36s = %.2f\n", name.c_str(), reference.c_str(),
                  times_[name] / times_[reference]);
    }
  }

 private:
  std::vector<std::pair<std::string, std::string>> pairs_;
  std::map<std::string, double> times_;
};

// Runs the registered benchmarks with a RatioReporter for pairs.
inline int RunWithRatios(int argc, char** argv,
                         std::vector<std::pair<std::string, std::string>> pairs) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter(std::move(pairs));
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace tarvelin
