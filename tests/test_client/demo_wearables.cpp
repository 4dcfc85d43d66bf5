// SPDX-License-Identifier: MIT
// A handful of wearables for the test client, cut from a body's figure so that
// they sit on it: each a band of the figure's rows, widened, in greys that
// follow the figure's shading (a hue then recolours them as the game does).
#include "test_client/demo_wearables.h"

#include <algorithm>
#include <vector>

#include "support/outfit_writer.h"
#include "support/temp_dir.h"

namespace tarvelin::testing {

namespace {

struct Wearable {
  int tile, layer, animation;
  const char* name;
  double from, to;  // the band of the figure's height, 0 at its top
  int widen;        // pixels added at each side of the figure
  int dark;         // how much darker than the figure, in five-bit levels
};

constexpr Wearable kWearables[] = {
    {0x1517, 5, 434, "shirt", 0.16, 0.48, 1, 0},  {0x152E, 4, 431, "short pants", 0.46, 0.70, 1, 3},
    {0x1F03, 22, 469, "robe", 0.15, 0.95, 4, 0},  {0x203C, 11, 701, "long hair", 0.0, 0.16, 2, 6},
    {0x1515, 20, 468, "cloak", 0.14, 0.90, 9, 5},
};

bool InFigure(const TBitmap32& body, int x, int y) {
  return x >= 0 && y >= 0 && x < body.Width() && y < body.Height() &&
         (body.Pixel(x, y) & 0xF8F8F8) != 0;
}

GumpWords CutWearable(const TBitmap32& body, const Wearable& wearable) {
  int top = body.Height(), bottom = 0;
  for (int y = 0; y < body.Height(); ++y) {
    for (int x = 0; x < body.Width(); ++x) {
      if (InFigure(body, x, y)) top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  const int height = bottom - top;
  const int from = top + static_cast<int>(wearable.from * height);
  const int to = top + static_cast<int>(wearable.to * height);
  std::vector<ColorWord15> words(body.PixelCount(), 0);
  for (int y = from; y < to; ++y) {
    for (int x = 0; x < body.Width(); ++x) {
      int level = -1;
      for (int dx = -wearable.widen; dx <= wearable.widen && level < 0; ++dx) {
        if (!InFigure(body, x + dx, y)) continue;
        const TColor32 c = body.Pixel(x + dx, y);
        const int grey = static_cast<int>(((c >> 16 & 255) + (c >> 8 & 255) + (c & 255)) / 24);
        level = std::clamp(grey - wearable.dark, 3, 31);
      }
      if (level < 0) continue;
      words[static_cast<std::size_t>(y) * body.Width() + x] =
          static_cast<ColorWord15>(level << 10 | level << 5 | level);
    }
  }
  return Words(body.Width(), body.Height(), std::move(words));
}

}  // namespace

void AddDemoWearables(const std::string& dir, const TBitmap32& man, const TBitmap32& woman,
                      std::vector<UopEntry>& entries) {
  std::map<int, TileItem> items;
  for (const Wearable& wearable : kWearables) {
    items[wearable.tile] = {kTileWearable, wearable.layer, wearable.animation, wearable.name};
    entries.push_back(UopGumpEntry(50000 + wearable.animation, CutWearable(man, wearable),
                                   GumpCompression::kZlibRanked));
    entries.push_back(UopGumpEntry(60000 + wearable.animation, CutWearable(woman, wearable),
                                   GumpCompression::kZlibRanked));
  }
  WriteFile(dir + "/tiledata.mul", BuildTileData(TileLayout::kOld, 512, items));
}

}  // namespace tarvelin::testing
