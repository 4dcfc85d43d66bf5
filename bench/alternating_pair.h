// SPDX-License-Identifier: MIT
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tarvelin {

// Registers one benchmark that calls measured and reference alternately, once
// each per iteration, and reports the median time of each call and their
// ratio as counters. On a shared machine the load changes from one moment to
// the next: calls side by side meet the same load, where separate benchmarks,
// however interleaved, meet different loads and their ratio swings with it.
// before_each, when given, runs untimed before each call (to drop a file from
// the cache, say).
inline void RegisterAlternatingPair(const std::string& name, std::function<void()> measured,
                                    std::function<void()> reference,
                                    std::function<void()> before_each = {}) {
  benchmark::RegisterBenchmark(name.c_str(), [measured = std::move(measured),
                                              reference = std::move(reference),
                                              before_each =
                                                  std::move(before_each)](benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> measured_us;
    std::vector<double> reference_us;
    for (auto _ : state) {
      if (before_each) before_each();
      const Clock::time_point start = Clock::now();
      measured();
      const Clock::time_point after_measured = Clock::now();
      if (before_each) before_each();
      const Clock::time_point between = Clock::now();
      reference();
      const Clock::time_point end = Clock::now();
      measured_us.push_back(
          std::chrono::duration<double, std::micro>(after_measured - start).count());
      reference_us.push_back(std::chrono::duration<double, std::micro>(end - between).count());
    }
    const auto median = [](std::vector<double>& times) {
      std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
      return times[times.size() / 2];
    };
    const double measured_median = median(measured_us);
    const double reference_median = median(reference_us);
    state.counters["measured_us"] = measured_median;
    state.counters["reference_us"] = reference_median;
    state.counters["ratio"] = measured_median / reference_median;
  })->Unit(benchmark::kMicrosecond);
}

}  // namespace tarvelin
