// SPDX-License-Identifier: MIT
// "Jako ve hře" through the window, on a 2048 x 2048 item with "Partial hue"
// ticked, on Qt's offscreen platform: ticking it (after a hue change, so that
// its picture is made again), toggling it with the picture kept, and the hue
// change with it on, each with and without the difference marks. Each is timed
// to the repainted preview and refreshed magnifier, and shown as a ratio
// against the hue change action of the base window; the goal of each is one
// frame at 60 Hz.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "app/features/game_view_feature.h"
#include "ratio_reporter.h"
#include "window_bench_fixture.h"

namespace tarvelin {
namespace {

using bench::kGoalMilliseconds;

std::map<std::string, double> g_mean_milliseconds;

// Made in main, after the application and before the benchmarks, and gone
// before the application; the feature is made with the window.
struct GameViewFixture {
  bench::WindowFixture window_fixture;
  GameViewFeature feature{window_fixture.window};
};
std::unique_ptr<GameViewFixture> g_fixture;

// Times change and the repaint in each iteration, after an untimed prepare,
// with the three ticks as given at the start.
template <typename Prepare, typename Change>
void TimeInTheWindow(benchmark::State& state, const std::string& name, bool game_view,
                     Prepare prepare, Change change) {
  TForm1& window = g_fixture->window_fixture.window;
  GameViewFeature& feature = g_fixture->feature;
  const bool marks = state.range(0) != 0;
  feature.mnGameView->setChecked(game_view);
  feature.mnMarkDifferences->setChecked(marks);
  double total = 0;
  int hue = 1;
  for (auto _ : state) {
    hue = hue % 2999 + 1;
    prepare(window, feature, hue);
    const auto start = std::chrono::steady_clock::now();
    change(window, feature, hue);
    window.Image->repaint();
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(spent.count());
    total += spent.count();
  }
  g_mean_milliseconds[name + (marks ? ", marks on" : "")] =
      total * 1000 / static_cast<double>(state.iterations());
}

void NoPreparation(TForm1&, GameViewFeature&, int) {}

void ChangeHue(TForm1& window, GameViewFeature&, int hue) { window.HueNumber->SetValue(hue); }

void BM_HueChange(benchmark::State& state) {
  TimeInTheWindow(state, "hue change, base view", false, NoPreparation, ChangeHue);
}
BENCHMARK(BM_HueChange)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_HueChangeInGameView(benchmark::State& state) {
  TimeInTheWindow(state, "hue change, game view", true, NoPreparation, ChangeHue);
}
BENCHMARK(BM_HueChangeInGameView)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The worst tick: the hue has changed since the game picture was last made.
void BM_TickAfterHueChange(benchmark::State& state) {
  TimeInTheWindow(
      state, "tick after a hue change", false,
      [](TForm1& window, GameViewFeature& feature, int hue) {
        feature.mnGameView->setChecked(false);
        window.HueNumber->SetValue(hue);
      },
      [](TForm1&, GameViewFeature& feature, int) { feature.mnGameView->setChecked(true); });
}
BENCHMARK(BM_TickAfterHueChange)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Ticking and unticking with the hue unchanged: the picture is kept.
void BM_Toggle(benchmark::State& state) {
  TimeInTheWindow(state, "toggle", false, NoPreparation,
                  [](TForm1&, GameViewFeature& feature, int) { feature.mnGameView->toggle(); });
}
BENCHMARK(BM_Toggle)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvelin

int main(int argc, char** argv) {
  const auto application = tarvelin::bench::BenchApplication(argc, argv);
  tarvelin::g_fixture = std::make_unique<tarvelin::GameViewFixture>();
  if (!tarvelin::g_fixture->window_fixture.Ready()) {
    std::fprintf(stderr, "the item or the hue table did not load\n");
    return 1;
  }
  const std::string reference = "BM_HueChange/0/manual_time";
  tarvelin::RunWithRatios(argc, argv,
                          {{"BM_HueChangeInGameView/0/manual_time", reference},
                           {"BM_HueChangeInGameView/1/manual_time", reference},
                           {"BM_TickAfterHueChange/0/manual_time", reference},
                           {"BM_TickAfterHueChange/1/manual_time", reference},
                           {"BM_Toggle/0/manual_time", reference}});
  tarvelin::g_fixture.reset();
  std::printf("\nMean times through the window, 2048 x 2048, goal %.0f ms each:\n",
              tarvelin::kGoalMilliseconds);
  for (const auto& [name, ms] : tarvelin::g_mean_milliseconds) {
    std::printf("  %-34s %6.2f ms (%.2f of the goal)\n", name.c_str(), ms,
                ms / tarvelin::kGoalMilliseconds);
  }
  return 0;
}
