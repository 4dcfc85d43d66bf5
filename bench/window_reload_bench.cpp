// SPDX-License-Identifier: MIT
// The live reload through the window, on a 2048 x 2048 item with "Partial hue"
// ticked: from the end of the file's last write to the repainted preview, on
// Qt's offscreen platform. The goal is the settle time plus one frame at 60 Hz.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSignalSpy>
#include <chrono>

#include "app/features/file_watch_feature.h"
#include "files/item_reader.h"
#include "window_bench_fixture.h"

namespace tarvelin {
namespace {

// One frame at 60 Hz, the hue change's goal.
constexpr double kFrameMilliseconds = bench::kGoalMilliseconds;
const double kSettleMilliseconds = static_cast<double>(ReloadTiming{}.settle.count());
const double kGoalMilliseconds = kSettleMilliseconds + kFrameMilliseconds;

double g_mean_milliseconds = 0;
double g_step_milliseconds = 0;
double g_read_milliseconds = 0;

double MeanMilliseconds(const benchmark::State& state, double total_seconds) {
  return total_seconds * 1000 / static_cast<double>(state.iterations());
}

void BM_WindowReload(benchmark::State& state) {
  bench::WindowFixture fixture;
  if (!fixture.Ready()) {
    state.SkipWithError("the item or the hue table did not load");
    return;
  }
  FileWatchFeature watch(fixture.window);
  QSignalSpy reloads(&watch, &FileWatchFeature::Reloaded);
  // Two versions of the item, saved in turn, encoded beforehand.
  const std::vector<std::uint8_t> versions[] = {EncodeBmp32(bench::ItemArt(1)),
                                                EncodeBmp32(bench::ItemArt(2))};
  int turn = 0;
  double total = 0;
  for (auto _ : state) {
    const qsizetype before = reloads.count();
    bench::WriteBytes(fixture.item, versions[turn++ % 2]);
    const auto start = std::chrono::steady_clock::now();
    // Reloaded is raised once the preview has been repainted.
    while (reloads.count() == before) {
      QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(spent.count());
    total += spent.count();
  }
  g_mean_milliseconds = MeanMilliseconds(state, total);
}
BENCHMARK(BM_WindowReload)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// What follows the settle time: the scene's reload step and the repaint.
void BM_ReloadStep(benchmark::State& state) {
  bench::WindowFixture fixture;
  if (!fixture.Ready()) {
    state.SkipWithError("the item or the hue table did not load");
    return;
  }
  double total = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    fixture.window.Scene().ReloadItem();
    fixture.window.Image->Changed();
    fixture.window.Image->repaint();
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(spent.count());
    total += spent.count();
  }
  g_step_milliseconds = MeanMilliseconds(state, total);
}
BENCHMARK(BM_ReloadStep)->UseManualTime()->Unit(benchmark::kMillisecond);

// The reference: reading the item file alone.
void BM_ReadItemImage(benchmark::State& state) {
  const auto folder = bench::WindowFixture::Prepare();
  const std::string item = (folder / "item.bmp").string();
  double total = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    TBitmap32 read;
    ReadItemImage(item, read);
    benchmark::DoNotOptimize(read.Bits());
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(spent.count());
    total += spent.count();
  }
  g_read_milliseconds = MeanMilliseconds(state, total);
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ReadItemImage)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvelin

int main(int argc, char** argv) {
  const auto application = tarvelin::bench::BenchApplication(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf(
      "\nReload through the window, 2048 x 2048, from the last write to the repainted preview: "
      "%.2f ms, goal %.0f ms = settle %.0f ms + one frame (%.2f of the goal; %.2f ms past the "
      "settle time)\n",
      tarvelin::g_mean_milliseconds, tarvelin::kGoalMilliseconds, tarvelin::kSettleMilliseconds,
      tarvelin::g_mean_milliseconds / tarvelin::kGoalMilliseconds,
      tarvelin::g_mean_milliseconds - tarvelin::kSettleMilliseconds);
  std::printf(
      "Reload step and repaint: %.2f ms; reading the file alone: %.2f ms (step / read = %.2f)\n",
      tarvelin::g_step_milliseconds, tarvelin::g_read_milliseconds,
      tarvelin::g_step_milliseconds / tarvelin::g_read_milliseconds);
  return 0;
}
