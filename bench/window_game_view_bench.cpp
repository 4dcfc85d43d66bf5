// SPDX-License-Identifier: MIT
// "Jako ve hře" through the window, on a 2048 x 2048 item with "Partial hue"
// ticked: from the tick (or the hue number's change) to the repainted preview
// and refreshed magnifier, on Qt's offscreen platform. The goal is one frame at
// 60 Hz.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>

#include "app/game_view_feature.h"
#include "window_bench_fixture.h"

namespace tarvelin {
namespace {

using bench::kGoalMilliseconds;

std::map<std::string, double> g_mean_milliseconds;
// The base window's hue change, which each figure is also shown as a ratio of.
constexpr const char* kReference = "hue change, base view";

// Times change, then the repaint, in each iteration; before runs untimed first.
template <typename Before, typename Change>
void TimeThroughTheWindow(benchmark::State& state, const char* name, bool marks, Before before,
                          Change change) {
  bench::WindowFixture fixture("tarvelin-window-game-view-bench");
  if (!fixture.Ready()) {
    state.SkipWithError("the item or the hue table did not load");
    return;
  }
  TForm1& window = fixture.window;
  GameViewFeature feature(window);
  feature.mnMarkDifferences->setChecked(marks);
  double total = 0;
  int hue = 1;
  for (auto _ : state) {
    hue = hue % 2999 + 1;
    before(window, feature, hue);
    const auto start = std::chrono::steady_clock::now();
    change(window, feature, hue);
    window.Image->repaint();
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(spent.count());
    total += spent.count();
  }
  g_mean_milliseconds[name] = total * 1000 / static_cast<double>(state.iterations());
}

// The worst toggle: the hue has changed since the game picture was last made.
void BM_WindowGameViewOnAfterHueChange(benchmark::State& state) {
  const bool marks = state.range(0) != 0;
  TimeThroughTheWindow(
      state, marks ? "tick, marks on" : "tick", marks,
      [](TForm1& window, GameViewFeature& feature, int hue) {
        feature.mnGameView->setChecked(false);
        window.HueNumber->SetValue(hue);
      },
      [](TForm1&, GameViewFeature& feature, int) { feature.mnGameView->setChecked(true); });
}
BENCHMARK(BM_WindowGameViewOnAfterHueChange)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Ticking and unticking with the hue unchanged: the picture is kept.
void BM_WindowGameViewToggle(benchmark::State& state) {
  TimeThroughTheWindow(
      state, "toggle, kept picture", false, [](TForm1&, GameViewFeature&, int) {},
      [](TForm1&, GameViewFeature& feature, int) {
        feature.mnGameView->setChecked(!feature.mnGameView->isChecked());
      });
}
BENCHMARK(BM_WindowGameViewToggle)->UseManualTime()->Unit(benchmark::kMillisecond);

// The hue change action with the game view on, and off for the reference.
void BM_WindowHueChangeInGameView(benchmark::State& state) {
  const bool marks = state.range(0) != 0;
  TimeThroughTheWindow(
      state, marks ? "hue change, marks on" : "hue change", marks,
      [](TForm1&, GameViewFeature& feature, int) { feature.mnGameView->setChecked(true); },
      [](TForm1& window, GameViewFeature&, int hue) { window.HueNumber->SetValue(hue); });
}

void BM_WindowHueChangeWithoutGameView(benchmark::State& state) {
  TimeThroughTheWindow(
      state, kReference, false, [](TForm1&, GameViewFeature&, int) {},
      [](TForm1& window, GameViewFeature&, int hue) { window.HueNumber->SetValue(hue); });
}
BENCHMARK(BM_WindowHueChangeWithoutGameView)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowHueChangeInGameView)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvelin

int main(int argc, char** argv) {
  tarvelin::bench::RunWindowBenchmarks(argc, argv);
  std::printf("\nThe game view through the window, 2048 x 2048, goal %.0f ms:\n",
              tarvelin::kGoalMilliseconds);
  const double reference = tarvelin::g_mean_milliseconds[tarvelin::kReference];
  for (const auto& [name, milliseconds] : tarvelin::g_mean_milliseconds) {
    std::printf("  %-22s %6.2f ms (%.2f of the goal, %.2f of the %s)\n", name.c_str(), milliseconds,
                milliseconds / tarvelin::kGoalMilliseconds, milliseconds / reference,
                tarvelin::kReference);
  }
  return 0;
}
