// SPDX-License-Identifier: MIT
// The hue change action through the window, on a 2048 x 2048 item: from the hue
// number's change event to the repainted preview, on Qt's offscreen platform.
// The goal is one frame at 60 Hz.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <cstdio>

#include "window_bench_fixture.h"

namespace tarvelin {
namespace {

using bench::kGoalMilliseconds;

double g_mean_milliseconds = 0;

void BM_WindowHueChange(benchmark::State& state) {
  bench::WindowFixture fixture;
  TForm1& window = fixture.window;
  if (!fixture.Ready()) {
    state.SkipWithError("the item or the hue table did not load");
    return;
  }
  int hue = 1;
  double total = 0;
  for (auto _ : state) {
    hue = hue % 2999 + 1;
    const auto start = std::chrono::steady_clock::now();
    window.HueNumber->SetValue(hue);
    window.Image->repaint();
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(spent.count());
    total += spent.count();
  }
  g_mean_milliseconds = total * 1000 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WindowHueChange)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvelin

int main(int argc, char** argv) {
  const auto application = tarvelin::bench::BenchApplication(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf(
      "\nHue change through the window, 2048 x 2048: %.2f ms, goal %.0f ms (%.2f of the goal)\n",
      tarvelin::g_mean_milliseconds, tarvelin::kGoalMilliseconds,
      tarvelin::g_mean_milliseconds / tarvelin::kGoalMilliseconds);
  return 0;
}
