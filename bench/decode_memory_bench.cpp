// SPDX-License-Identifier: MIT
// The memory a decode costs at its peak, from the process's high-water mark, as a
// multiple of the decoded output: the readers in this process (the file already
// in memory), and `tarvelin-cli decode` as a whole process (program, file and
// output BMP included).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <png.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "bench_images.h"
#include "files/bmp/bmp_reader.h"
#include "files/png/png_reader.h"

namespace tarvelin {
namespace {

using bench::Bytes;

constexpr double kMiB = 1024.0 * 1024.0;

// A field of /proc/self/status in bytes ("VmRSS", "VmHWM"); -1 when missing.
double StatusBytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    double kib = 0;
    if (key == field + ":" && status >> kib) return kib * 1024;
  }
  return -1;
}

// Lowers the high-water mark to the current resident size.
bool ResetPeak() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
  clear.flush();
  return clear.good();
}

void ReportPeak(benchmark::State& state, double peak, std::size_t output) {
  state.counters["peak_MiB"] = peak / kMiB;
  state.counters["output_MiB"] = static_cast<double>(output) / kMiB;
  state.counters["peak/output"] = peak / static_cast<double>(output);
}

void InProcess(benchmark::State& state, const Bytes& file, std::size_t output,
               TBitmap32 (*decode_file)(const Bytes&)) {
  double peak = 0;
  for (auto _ : state) {
    Bytes read = file;  // the bytes as read, resident before the decode starts
    // Freed memory that the heap kept would hide what the decode takes.
    malloc_trim(0);
    if (!ResetPeak()) {
      state.SkipWithError("the high-water mark cannot be reset here");
      return;
    }
    const double before = StatusBytes("VmRSS");
    benchmark::DoNotOptimize(decode_file(read).Bits());
    peak = StatusBytes("VmHWM") - before;
  }
  ReportPeak(state, peak, output);
}

#ifdef TARVELIN_CLI
constexpr const char* kMeasureFlag = "--measure-cli";

// Run as `decode_memory_bench --measure-cli in out` before anything else: prints
// the peak resident size of `tarvelin-cli decode in out` in bytes. A child's peak
// counts what it inherits until it runs the program, so the program is started
// from this small process rather than from the benchmark, which holds its images.
int MeasureCli(const char* in, const char* out) {
  const pid_t child = fork();
  if (child == 0) {
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    ::execl(TARVELIN_CLI, TARVELIN_CLI, "decode", in, out, nullptr);
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0) {
    return 1;
  }
  std::printf("%.0f\n", usage.ru_maxrss * 1024.0);
  return 0;
}

std::string self_path;

// The peak resident size of `tarvelin-cli decode in out` in bytes; -1 on failure.
double CliPeak(const std::string& in, const std::string& out) {
  const std::string command = self_path + " " + kMeasureFlag + " " + in + " " + out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return -1;
  double peak = -1;
  if (std::fscanf(pipe, "%lf", &peak) != 1) peak = -1;
  return ::pclose(pipe) == 0 ? peak : -1;
}

void WholeCli(benchmark::State& state, const std::string& folder, const std::string& name,
              const Bytes& file, std::size_t output) {
  const std::string in = folder + "/" + name;
  const std::string out = folder + "/out.bmp";
  std::ofstream(in, std::ios::binary)
      .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  double peak = 0;
  for (auto _ : state) {
    peak = CliPeak(in, out);
    if (peak < 0) {
      state.SkipWithError("tarvelin-cli decode failed");
      return;
    }
  }
  ReportPeak(state, peak, output);
}
#endif

// Decodes a file held in memory.
using DecodeFile = TBitmap32 (*)(const Bytes&);

// The reader's case and the whole program's, for a file of kind ("png", "bmp").
void RegisterCase(const std::string& folder, const std::string& kind, const std::string& name,
                  Bytes bytes, std::size_t output, DecodeFile decode) {
  const auto file = std::make_shared<const Bytes>(std::move(bytes));
  benchmark::RegisterBenchmark(
      (kind + " " + name + ": reader").c_str(),
      [file, output, decode](benchmark::State& state) { InProcess(state, *file, output, decode); })
      ->Iterations(1);
#ifdef TARVELIN_CLI
  benchmark::RegisterBenchmark((kind + " " + name + ": tarvelin-cli").c_str(),
                               [file, output, folder, kind](benchmark::State& state) {
                                 WholeCli(state, folder, "in." + kind, *file, output);
                               })
      ->Iterations(1);
#endif
}

void RegisterAll(const std::string& folder) {
  const struct {
    const char* name;
    bench::PngLayout layout;
  } pngs[] = {
      {"rgba 4096", {4096, 4096, PNG_COLOR_TYPE_RGB_ALPHA, 8, false}},
      {"rgb 4096", {4096, 4096, PNG_COLOR_TYPE_RGB, 8, false}},
      {"palette 4096", {4096, 4096, PNG_COLOR_TYPE_PALETTE, 8, false}},
      {"rgba flat art 4096", {4096, 4096, PNG_COLOR_TYPE_RGB_ALPHA, 8, false, bench::Art::kFlat}},
      {"rgba item 260x237", {260, 237, PNG_COLOR_TYPE_RGB_ALPHA, 8, false, bench::Art::kItem}},
  };
  for (const auto& png : pngs) {
    RegisterCase(folder, "png", png.name, bench::EncodePng(png.layout),
                 std::size_t{4} * png.layout.width * png.layout.height,
                 [](const Bytes& f) { return DecodePng(f); });
  }
  const struct {
    const char* name;
    bench::BmpLayout layout;
  } bmps[] = {
      {"24-bit 4096", {24}},
      {"32-bit 4096", {32}},
      {"rle8 4096", {8, true}},
  };
  for (const auto& bmp : bmps) {
    RegisterCase(folder, "bmp", bmp.name, bench::EncodeBmp(bmp.layout),
                 std::size_t{4} * 4096 * 4096, [](const Bytes& f) { return DecodeBmp(f); });
  }
}

}  // namespace
}  // namespace tarvelin

int main(int argc, char** argv) {
#ifdef TARVELIN_CLI
  if (argc == 4 && std::string(argv[1]) == tarvelin::kMeasureFlag) {
    return tarvelin::MeasureCli(argv[2], argv[3]);
  }
  tarvelin::self_path = argv[0];
#endif
  char folder[] = "/tmp/tarvelin-memory-bench.XXXXXX";
  if (::mkdtemp(folder) == nullptr) return 1;
  benchmark::Initialize(&argc, argv);
  tarvelin::RegisterAll(folder);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(folder);
  return 0;
}
