// SPDX-License-Identifier: MIT
// The dressed preview of 12 worn items on a 260 x 237 body: composing the worn
// layers once per outfit, and recomposing after a nudge of the artist's item
// (its layer alone), beside the undressed preview's composition.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "files/bmp/bmp_writer.h"
#include "outfit/client_wardrobe.h"
#include "outfit/dressed_scene.h"
#include "ratio_reporter.h"
#include "support/outfit_writer.h"
#include "support/temp_dir.h"

namespace tarvelin {
namespace {

constexpr int kWidth = 260, kHeight = 237;
// Six layers below the robe the artist draws, six above it.
constexpr int kWornLayers[] = {20, 5, 4, 3, 17, 7, 12, 10, 11, 16, 6, 9};

// A gump of the body's size: an ellipse of shaded greys and colours, the rest transparent.
GumpWords Blob(std::mt19937& random) {
  std::vector<ColorWord15> words(kWidth * kHeight, 0);
  const double cx = 60 + random() % 140, cy = 40 + random() % 160;
  const double rx = 20 + random() % 60, ry = 20 + random() % 80;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const double dx = (x - cx) / rx, dy = (y - cy) / ry;
      if (dx * dx + dy * dy > 1) continue;
      const auto v = static_cast<ColorWord15>(1 + random() % 31);
      words[static_cast<std::size_t>(y) * kWidth + x] =
          random() % 4 ? static_cast<ColorWord15>(v << 10 | v << 5 | v)
                       : static_cast<ColorWord15>(v << 10 | 3);
    }
  }
  return testing::Words(kWidth, kHeight, std::move(words));
}

struct DressedBench {
  testing::TempDir dir;
  HueTable hues;
  std::unique_ptr<ClientWardrobe> wardrobe;
  Outfit outfit;

  DressedBench() {
    std::mt19937 random(7);
    testing::WardrobeFiles files;
    for (const int layer : kWornLayers) {
      files.items[layer] = {kTileWearable, layer, 100 + layer, "worn"};
      files.gumps[50100 + layer] = Blob(random);
      outfit.worn.push_back({layer, static_cast<std::uint16_t>(layer % 2 ? 0 : 5)});
    }
    testing::WriteWardrobeClient(dir.path().string(), files);
    wardrobe = std::make_unique<ClientWardrobe>(ClientWardrobe::Read(dir.path().string()));
    TBitmap32 item(200, 200);
    item.Clear(Color32(120, 90, 60, 255));
    WriteBmp32File(item, dir.File("item.bmp"));
  }
};

void BM_DressLayers(benchmark::State& state) {
  DressedBench bench;
  for (auto _ : state) {
    const DressedLayers layers = DressLayers(*bench.wardrobe, bench.outfit, bench.hues);
    benchmark::DoNotOptimize(layers.under.Bits());
  }
}

// The scene with the item loaded, dressed when dressed is set.
void Recompose(benchmark::State& state, bool dressed) {
  DressedBench bench;
  ItemScene scene(bench.hues, bench.wardrobe->Bodies().Bitmaps(bench.hues, 0, {}), kOpaqueBlack);
  scene.LoadItem(bench.dir.File("item.bmp"));
  const DressedLayers layers = DressLayers(*bench.wardrobe, bench.outfit, bench.hues);
  if (dressed) DressScene(scene, 0, layers);
  TBitmap32 picture;
  int nudge = 0;
  for (auto _ : state) {
    scene.SetOffsetX(nudge ^= 1);
    scene.PlaceItemLayer();
    if (dressed) {
      ComposeDressedPreview(scene, layers, picture);
    } else {
      scene.ComposePreview(picture);
    }
    benchmark::DoNotOptimize(picture.Bits());
  }
}

void BM_NudgeDressed(benchmark::State& state) { Recompose(state, true); }
void BM_NudgeUndressed(benchmark::State& state) { Recompose(state, false); }

BENCHMARK(BM_DressLayers)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NudgeDressed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NudgeUndressed)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarvelin

int main(int argc, char** argv) {
  return tarvelin::RunWithRatios(
      argc, argv,
      {{"BM_NudgeDressed", "BM_NudgeUndressed"}, {"BM_DressLayers", "BM_NudgeUndressed"}});
}
