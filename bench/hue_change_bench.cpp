// SPDX-License-Identifier: MIT
// The hue change pipeline (copy of the loaded image, key-out, partial hue) beside
// a plain copy of the same bytes, and the game's picture of the same image beside
// the hue change.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstring>
#include <random>

#include "colour/hue_table.h"
#include "image/game_view.h"
#include "image/game_view_differences.h"
#include "image/shown_image.h"
#include "ratio_reporter.h"

namespace tarvelin {
namespace {

// Mostly greys with some colour, near-black and near-white: what item art holds.
TBitmap32 ItemArt(int width, int height) {
  TBitmap32 image(width, height);
  std::mt19937 random(42);
  for (std::size_t i = 0; i < image.PixelCount(); ++i) {
    const auto v = static_cast<std::uint8_t>(random());
    const auto kind = random() % 4;
    image.Bits()[i] = kind < 2 ? Color32(v, v, v, 255) : Color32(v, v / 3, 255 - v, 255);
  }
  return image;
}

// A table whose words are all different, so that no lookup is trivially 0.
HueTable FullTable() {
  char path[] = "/tmp/tarvelin-bench-huesXXXXXX";
  const int fd = ::mkstemp(path);
  std::vector<std::uint8_t> bytes(265500);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7);
  (void)!::write(fd, bytes.data(), bytes.size());
  ::close(fd);
  HueTable table;
  table.LoadHues(path);
  ::unlink(path);
  return table;
}

void BM_HueChange(benchmark::State& state) {
  const TBitmap32 loaded =
      ItemArt(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const HueTable table = FullTable();
  const PartialHue hue{table, 1234};
  TBitmap32 shown;
  for (auto _ : state) {
    PrepareShownImage(loaded, shown, &hue);
    benchmark::DoNotOptimize(shown.Bits());
  }
}

void BM_PlainCopy(benchmark::State& state) {
  const TBitmap32 loaded =
      ItemArt(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  TBitmap32 copy(loaded.Width(), loaded.Height());
  for (auto _ : state) {
    std::memcpy(copy.Bits(), loaded.Bits(), loaded.PixelCount() * sizeof(TColor32));
    benchmark::DoNotOptimize(copy.Bits());
  }
}

// The game's picture under hue 1234 by rule range(2) (0 partial, 1 full).
void BM_GameView(benchmark::State& state) {
  const TBitmap32 loaded =
      ItemArt(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const GameHue hue = MakeGameHue(FullTable(), 1234,
                                  state.range(2) == 0 ? GameHueRule::kPartial : GameHueRule::kFull);
  TBitmap32 game;
  for (auto _ : state) {
    PrepareGameImage(loaded, game, &hue);
    benchmark::DoNotOptimize(game.Bits());
  }
}

// Marking where the game's picture and the shown image differ.
void BM_GameDifferences(benchmark::State& state) {
  const TBitmap32 loaded =
      ItemArt(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const HueTable table = FullTable();
  const PartialHue partial{table, 1234};
  const GameHue hue = MakeGameHue(table, 1234, GameHueRule::kPartial);
  TBitmap32 shown, game;
  PrepareShownImage(loaded, shown, &partial);
  PrepareGameImage(loaded, game, &hue);
  std::vector<std::uint8_t> marks;
  for (auto _ : state) benchmark::DoNotOptimize(MarkGameDifferences(game, shown, marks));
}

BENCHMARK(BM_HueChange)->Args({4096, 4096})->Args({260, 237})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainCopy)->Args({4096, 4096})->Args({260, 237})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameView)
    ->Args({4096, 4096, 0})
    ->Args({4096, 4096, 1})
    ->Args({260, 237, 0})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameDifferences)->Args({4096, 4096})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarvelin

int main(int argc, char** argv) {
  return tarvelin::RunWithRatios(argc, argv,
                                 {{"BM_HueChange/4096/4096", "BM_PlainCopy/4096/4096"},
                                  {"BM_HueChange/260/237", "BM_PlainCopy/260/237"},
                                  {"BM_GameView/4096/4096/0", "BM_HueChange/4096/4096"},
                                  {"BM_GameView/4096/4096/1", "BM_HueChange/4096/4096"},
                                  {"BM_GameView/260/237/0", "BM_HueChange/260/237"},
                                  {"BM_GameDifferences/4096/4096", "BM_HueChange/4096/4096"}});
}
