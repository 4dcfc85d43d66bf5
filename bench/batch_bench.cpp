// SPDX-License-Identifier: MIT
// Batch work against its references: `batch` over 200 items with one job
// beside 200 separate `render` processes; at 1, 2, 4, 8 jobs and the
// processors' count beside ImageMagick's mogrify doing the same (each item over
// a 260 x 237 black canvas, written as BMP) in as many processes, and beside
// itself at one job (the scaling); and a 64-tile sheet beside 64 in-process
// renders of the same item.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <set>
#include <sstream>

#include "base/work_threads.h"
#include "cli/cli.h"
#include "cli/rendered_picture.h"
#include "ratio_reporter.h"
#include "sheet/gui_session.h"
#include "support/temp_dir.h"

extern char** environ;

namespace tarvelin {
namespace {

constexpr int kItemCount = 200;
constexpr int kSheetTiles = 64;

// The sample items, all 260 x 237, in turn.
constexpr const char* kSamples[] = {"tunic.bmp", "vest.bmp", "mantle.png", "sash.bmp"};

// A folder in memory where the system has one: every write is flushed to disk
// (on both sides of each ratio), and on a shared disk the flushes' wait would
// drown the work being compared.
std::filesystem::path ScratchParent() {
  std::error_code error;
  return std::filesystem::is_directory("/dev/shm", error) ? "/dev/shm"
                                                          : std::filesystem::temp_directory_path();
}

// 200 item files (copies of the samples) and a full hue file, made once.
class Fixture {
 public:
  Fixture() : dir_(ScratchParent()) {
    std::filesystem::create_directory(Items());
    for (int i = 0; i < kItemCount; ++i) {
      const std::string sample = kSamples[i % 4];
      std::filesystem::copy_file(
          TARVELIN_SOURCE_DIR "/assets/samples/" + sample,
          Items() + "/item" + std::to_string(i) + sample.substr(sample.find('.')));
    }
    std::vector<std::uint8_t> hues(708 * 375);
    for (std::size_t i = 0; i < hues.size(); ++i) hues[i] = static_cast<std::uint8_t>(i * 7);
    testing::WriteFile(Hues(), hues);
  }
  std::string Items() const { return dir_.File("items"); }
  std::string Item(int i) const {
    const std::string sample = kSamples[i % 4];
    return Items() + "/item" + std::to_string(i) + sample.substr(sample.find('.'));
  }
  std::string Hues() const { return dir_.File("hues.mul"); }
  std::string Out(const std::string& name) const { return dir_.File(name); }

 private:
  testing::TempDir dir_;
};

const Fixture& Files() {
  static const Fixture fixture;
  return fixture;
}

void RunOrFail(benchmark::State& state, const std::vector<std::string>& args) {
  std::ostringstream out, err;
  if (RunCli(args, out, err) != 0) state.SkipWithError(err.str().c_str());
}

void BM_BatchJobs(benchmark::State& state) {
  const std::string jobs = std::to_string(state.range(0));
  for (auto _ : state) {
    RunOrFail(state,
              {"batch", Files().Items(), "--out", Files().Out("batch" + jobs), "--jobs", jobs});
  }
  state.counters["items/s"] =
      benchmark::Counter(kItemCount, benchmark::Counter::kIsIterationInvariantRate);
}

// The same work by ImageMagick: the items split among `jobs` mogrify processes
// of one thread each, each item placed at the top left of a 260 x 237 black
// canvas and written as a BMP.
void BM_MogrifyJobs(benchmark::State& state) {
  const int jobs = static_cast<int>(state.range(0));
  const std::string out_folder = Files().Out("mogrify" + std::to_string(jobs));
  std::filesystem::create_directories(out_folder);
  std::vector<std::vector<std::string>> commands(static_cast<std::size_t>(jobs));
  for (auto& command : commands) {
    command = {"mogrify", "-path",    out_folder,  "-format", "bmp",    "-background",
               "black",   "-gravity", "northwest", "-extent", "260x237"};
  }
  for (int i = 0; i < kItemCount; ++i)
    commands[static_cast<std::size_t>(i % jobs)].push_back(Files().Item(i));
  std::string thread_limit = "MAGICK_THREAD_LIMIT=1";
  std::vector<char*> environment = {thread_limit.data()};
  for (char** variable = environ; *variable != nullptr; ++variable)
    environment.push_back(*variable);
  environment.push_back(nullptr);
  for (auto _ : state) {
    std::vector<pid_t> children;
    for (auto& command : commands) {
      std::vector<char*> argv;
      for (std::string& word : command) argv.push_back(word.data());
      argv.push_back(nullptr);
      pid_t pid = 0;
      if (::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environment.data()) != 0) {
        state.SkipWithError("mogrify could not start (apt-get install imagemagick)");
        return;
      }
      children.push_back(pid);
    }
    for (const pid_t pid : children) {
      int status = 0;
      if (::waitpid(pid, &status, 0) != pid || status != 0) state.SkipWithError("mogrify failed");
    }
  }
  state.counters["items/s"] =
      benchmark::Counter(kItemCount, benchmark::Counter::kIsIterationInvariantRate);
}

// 1, 2, 4, 8 and the processors' count, each once.
void JobCounts(benchmark::internal::Benchmark* benchmark) {
  std::set<int> counts = {1, 2, 4, 8, UsableProcessors()};
  for (const int count : counts) benchmark->Arg(count);
}

// What a script without `batch` does: one `render` process per item.
void BM_RenderProcesses(benchmark::State& state) {
  const std::string out_folder = Files().Out("processes");
  std::filesystem::create_directories(out_folder);
  for (auto _ : state) {
    for (int i = 0; i < kItemCount; ++i) {
      std::string program = TARVELIN_CLI, command = "render", item = Files().Item(i),
                  out = out_folder + "/item" + std::to_string(i) + ".bmp";
      char* argv[] = {program.data(), command.data(), item.data(), out.data(), nullptr};
      pid_t pid = 0;
      int status = 0;
      if (::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0 ||
          ::waitpid(pid, &status, 0) != pid || status != 0) {
        state.SkipWithError("render failed");
      }
    }
  }
}

void BM_Sheet64(benchmark::State& state) {
  for (auto _ : state) {
    RunOrFail(state, {"sheet", Files().Item(0), Files().Out("sheet.png"), "--hues", Files().Hues(),
                      "--hue-list", "1-64"});
  }
}

void BM_Renders64(benchmark::State& state) {
  RenderOptions options;
  options.item_file = Files().Item(0);
  options.hues_file = Files().Hues();
  options.preview = true;
  const RenderInputs inputs = ReadRenderInputs(options);
  for (auto _ : state) {
    for (int hue = 1; hue <= kSheetTiles; ++hue) {
      options.hue_number = hue;
      benchmark::DoNotOptimize(RenderPicture(options, inputs).Bits());
    }
  }
}

BENCHMARK(BM_RenderProcesses)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BatchJobs)->Apply(JobCounts)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MogrifyJobs)->Apply(JobCounts)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Renders64)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Sheet64)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tarvelin

int main(int argc, char** argv) {
  // The sheet draws its labels with Qt; a window program has its application
  // running already, and so does this run.
  const tarvelin::GuiSession gui;
  std::vector<std::pair<std::string, std::string>> ratios = {
      {"BM_BatchJobs/1/real_time", "BM_RenderProcesses/real_time"},
      {"BM_Sheet64/real_time", "BM_Renders64/real_time"}};
  // Against mogrify at each job count (goal 0.5 or less), then the scaling:
  // the time at one job over the time at N (goal 6 or more at 8).
  for (const int jobs : std::set<int>{1, 2, 4, 8, tarvelin::UsableProcessors()}) {
    const std::string count = std::to_string(jobs);
    ratios.push_back(
        {"BM_BatchJobs/" + count + "/real_time", "BM_MogrifyJobs/" + count + "/real_time"});
  }
  for (const int jobs : std::set<int>{2, 4, 8, tarvelin::UsableProcessors()}) {
    ratios.push_back(
        {"BM_BatchJobs/1/real_time", "BM_BatchJobs/" + std::to_string(jobs) + "/real_time"});
  }
  return tarvelin::RunWithRatios(argc, argv, ratios);
}
