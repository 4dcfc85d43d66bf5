// SPDX-License-Identifier: MIT
// `tarvelin-cli decode` and `render` as whole processes, from start to the written BMP, beside
// a minimal C program doing the same with Wuffs (where the benchmark build has
// it), plainly and with tarvelin-cli's flushed write, and the start of a process
// that does nothing as the floor.
#include <benchmark/benchmark.h>
#include <png.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench_images.h"
#include "reader_table.h"
#include "run_process.h"

namespace tarvelin {
namespace {

void RegisterAll(const std::string& folder, ReaderTableReporter::Placement& placement) {
  const struct {
    const char* name;
    bench::PngLayout layout;
  } pngs[] = {
      {"png rgba item 260x237", {260, 237, PNG_COLOR_TYPE_RGB_ALPHA, 8, false, bench::Art::kItem}},
      {"png rgba 4096", {4096, 4096, PNG_COLOR_TYPE_RGB_ALPHA, 8, false}},
  };
  for (const auto& png : pngs) {
    const std::string in = folder + "/" + std::to_string(png.layout.width) + ".png";
    const bench::Bytes file = bench::EncodePng(png.layout);
    std::ofstream(in, std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()),
               static_cast<std::streamsize>(file.size()));
    // Each program replaces its own last output, as when it runs again: whether the
    // old file was flushed changes what replacing it costs.
    std::vector<std::pair<std::string, std::vector<std::string>>> commands = {
        {"ours", {TARVELIN_CLI, "decode", in, folder + "/ours.bmp"}},
        // The export: the decode placed over black, 260 x 237, as a BMP.
        {"render", {TARVELIN_CLI, "render", in, folder + "/render.bmp"}},
#ifdef TARVELIN_WUFFS_DECODE
        {"wuffs", {TARVELIN_WUFFS_DECODE, in, folder + "/wuffs.bmp"}},
        {"wuffs synced", {TARVELIN_WUFFS_DECODE, "--synced", in, folder + "/wuffs-synced.bmp"}},
#endif
        {"floor", {"/bin/true"}},
    };
    for (const auto& [column, command] : commands) {
      const std::string name = std::string("process | ") + png.name + " | " + column;
      benchmark::RegisterBenchmark(name.c_str(),
                                   [command](benchmark::State& state) {
                                     for (auto _ : state) {
                                       if (!bench::RunProcess(command))
                                         state.SkipWithError("the program failed");
                                     }
                                   })
          ->Unit(benchmark::kMillisecond)
          ->UseRealTime();
      placement.push_back({name, {"Whole process", png.name, column}});
    }
  }
}

}  // namespace
}  // namespace tarvelin

int main(int argc, char** argv) {
  char folder[] = "/tmp/tarvelin-process-bench.XXXXXX";
  if (::mkdtemp(folder) == nullptr) return 1;
  benchmark::Initialize(&argc, argv);
  tarvelin::ReaderTableReporter::Placement placement;
  tarvelin::RegisterAll(folder, placement);
  std::vector<std::string> columns = {"ours", "render"};
#ifdef TARVELIN_WUFFS_DECODE
  columns.push_back("wuffs");
  columns.push_back("wuffs synced");
#endif
  columns.push_back("floor");
  tarvelin::ReaderTableReporter table(
      {{"Whole process", columns}}, placement,
      "decode to a BMP file: milliseconds, median of the repetitions (± coefficient of variation); "
      "wuffs synced writes as ours does (a new file, flushed, renamed over the old); "
      "the floor starts /bin/true; render is tarvelin-cli's export of the same file");
  benchmark::RunSpecifiedBenchmarks(&table);
  benchmark::Shutdown();
  std::filesystem::remove_all(folder);
  return 0;
}
