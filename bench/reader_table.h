// SPDX-License-Identifier: MIT
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tarvelin {

// Collects the aggregates of repeated benchmarks and prints them as one table
// per reader: a row per case, a column per decoder (ours first, the floor last),
// each cell the median time and its coefficient of variation, then ours ÷ the
// fastest peer and ours ÷ the floor.
class ReaderTableReporter : public benchmark::ConsoleReporter {
 public:
  struct Cell {
    std::string reader;
    std::string row;
    std::string column;
  };

  // Which benchmark fills which cell, rows in the order of their first cells.
  using Placement = std::vector<std::pair<std::string, Cell>>;

  // columns[reader]: the decoders in print order; "ours" first and "floor" last.
  ReaderTableReporter(std::map<std::string, std::vector<std::string>> columns,
                      const Placement& placement, std::string heading)
      : columns_(std::move(columns)), heading_(std::move(heading)) {
    for (const auto& [name, cell] : placement) {
      std::vector<std::string>& rows = rows_[cell.reader];
      if (std::find(rows.begin(), rows.end(), cell.row) == rows.end()) rows.push_back(cell.row);
      cells_[name] = cell;
    }
  }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const auto cell = cells_.find(run.run_name.function_name);
      if (cell == cells_.end()) continue;
      Stats& stats = stats_[cell->second.reader][cell->second.row][cell->second.column];
      if (run.run_type == Run::RT_Iteration) {
        stats.median = run.GetAdjustedRealTime();  // a single run is its own median
      } else if (run.aggregate_name == "median") {
        stats.median = run.GetAdjustedRealTime();
      } else if (run.aggregate_name == "mean") {
        stats.mean = run.GetAdjustedRealTime();
      } else if (run.aggregate_name == "stddev") {
        stats.stddev = run.GetAdjustedRealTime();
      }
    }
  }

  void Finalize() override {
    for (const auto& [reader, columns] : columns_) PrintTable(reader, columns);
  }

 private:
  struct Stats {
    double median = 0;
    double mean = 0;
    double stddev = 0;
  };

  void PrintTable(const std::string& reader, const std::vector<std::string>& columns) {
    if (stats_[reader].empty()) return;  // none of its benchmarks ran
    std::printf("\n%s, %s\n", reader.c_str(), heading_.c_str());
    std::printf("%-22s", "case");
    for (const std::string& column : columns) std::printf("%15s", column.c_str());
    std::printf("%16s%14s\n", "ours÷fastest", "ours÷floor");  // ÷ takes two bytes
    for (const std::string& row : rows_[reader]) {
      if (!stats_[reader].contains(row)) continue;
      auto& line = stats_[reader][row];
      std::printf("%-22s", row.c_str());
      double fastest_peer = std::numeric_limits<double>::infinity();
      for (const std::string& column : columns) {
        const auto found = line.find(column);
        if (found == line.end() || found->second.median == 0) {
          std::printf("%15s", "-");
          continue;
        }
        const Stats& s = found->second;
        const double spread = s.mean > 0 ? 100 * s.stddev / s.mean : 0;
        std::printf("%9.2f ±%2.0f%%", s.median, spread);
        if (column != "ours" && column != "floor") fastest_peer = std::min(fastest_peer, s.median);
      }
      const double ours = line["ours"].median;
      const double floor = line["floor"].median;
      if (std::isfinite(fastest_peer)) {
        std::printf("%15.2f", ours / fastest_peer);
      } else {
        std::printf("%15s", "-");
      }
      if (floor > 0) {
        std::printf("%13.2f\n", ours / floor);
      } else {
        std::printf("%13s\n", "-");
      }
    }
  }

  std::map<std::string, std::vector<std::string>> columns_;
  std::string heading_;
  std::map<std::string, std::vector<std::string>> rows_;
  std::map<std::string, Cell> cells_;
  std::map<std::string, std::map<std::string, std::map<std::string, Stats>>> stats_;
};

}  // namespace tarvelin
