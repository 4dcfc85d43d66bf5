// SPDX-License-Identifier: MIT
// The hue browser on a 3000-hue table, on Qt's offscreen platform: opening it
// (the first time, so the window and its list are made), one filter keystroke,
// and moving the selection, which previews the hue on a 2048 x 2048 item. Each
// is timed to the repainted window and preview, and shown as a ratio against the
// hue change action alone; the goal of each is one frame at 60 Hz.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "app/features/hue_browser_feature.h"
#include "ratio_reporter.h"
#include "window_bench_fixture.h"

namespace tarvelin {
namespace {

using bench::kGoalMilliseconds;
using Clock = std::chrono::steady_clock;

std::map<std::string, double> g_mean_milliseconds;

// Times step, iteration by iteration, after an untimed prepare.
template <typename Prepare, typename Step>
void Measure(benchmark::State& state, const char* name, Prepare prepare, Step step) {
  double total = 0;
  for (auto _ : state) {
    prepare();
    const auto start = Clock::now();
    step();
    const std::chrono::duration<double> spent = Clock::now() - start;
    state.SetIterationTime(spent.count());
    total += spent.count();
  }
  g_mean_milliseconds[name] = total * 1000 / static_cast<double>(state.iterations());
}

// Made in main, after the application and before the benchmarks, and gone before the application.
std::unique_ptr<bench::WindowFixture> g_fixture;

bench::WindowFixture& Fixture() { return *g_fixture; }

void BM_HueChange(benchmark::State& state) {
  TForm1& window = Fixture().window;
  int hue = 1;
  Measure(
      state, "hue change", [&] { hue = hue % 2999 + 1; },
      [&] {
        window.HueNumber->SetValue(hue);
        window.Image->repaint();
      });
}
BENCHMARK(BM_HueChange)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_OpenBrowser(benchmark::State& state) {
  TForm1& window = Fixture().window;
  std::unique_ptr<HueBrowserFeature> browser;
  Measure(
      state, "open the browser", [&] { browser = std::make_unique<HueBrowserFeature>(window); },
      [&] {
        browser->OpenAction()->trigger();
        browser->Window()->repaint();
      });
}
BENCHMARK(BM_OpenBrowser)->UseManualTime()->Unit(benchmark::kMillisecond);

// Types a digit after "1", which moves the selection to the first match and
// previews it, then (untimed) takes the digit back.
void BM_FilterKeystroke(benchmark::State& state) {
  TForm1& window = Fixture().window;
  HueBrowserFeature browser(window);
  browser.Open();
  QLineEdit* filter = browser.Window()->Filter();
  filter->setText("1");
  int digit = 0;
  Measure(
      state, "filter keystroke",
      [&] {
        filter->setText("1");
        digit = (digit + 1) % 10;
        QCoreApplication::processEvents();
      },
      [&] {
        QTest::keyClick(filter, static_cast<char>('0' + digit));
        browser.Window()->repaint();
        window.Image->repaint();
      });
}
BENCHMARK(BM_FilterKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);

// One Down (or Up) in the list: the next hue previewed on the item.
void BM_MoveSelection(benchmark::State& state) {
  TForm1& window = Fixture().window;
  HueBrowserFeature browser(window);
  browser.Open();
  QListView* list = browser.Window()->List();
  int step = 0;
  Measure(
      state, "move the selection", [&] { ++step; },
      [&] {
        QTest::keyClick(list, step % 200 < 100 ? Qt::Key_Down : Qt::Key_Up);
        browser.Window()->repaint();
        window.Image->repaint();
      });
}
BENCHMARK(BM_MoveSelection)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvelin

int main(int argc, char** argv) {
  const auto application = tarvelin::bench::BenchApplication(argc, argv);
  tarvelin::g_fixture = std::make_unique<tarvelin::bench::WindowFixture>();
  if (!tarvelin::Fixture().Ready()) {
    std::fprintf(stderr, "the item or the hue table did not load\n");
    return 1;
  }
  tarvelin::RunWithRatios(argc, argv,
                          {{"BM_OpenBrowser/manual_time", "BM_HueChange/manual_time"},
                           {"BM_FilterKeystroke/manual_time", "BM_HueChange/manual_time"},
                           {"BM_MoveSelection/manual_time", "BM_HueChange/manual_time"}});
  tarvelin::g_fixture.reset();
  std::printf("\nMean times, goal %.0f ms each:\n", tarvelin::kGoalMilliseconds);
  for (const auto& [name, ms] : tarvelin::g_mean_milliseconds)
    std::printf("  %-24s %6.2f ms (%.2f of the goal)\n", name.c_str(), ms,
                ms / tarvelin::kGoalMilliseconds);
  return 0;
}
