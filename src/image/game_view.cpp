// SPDX-License-Identifier: MIT
#include "image/game_view.h"

#include <memory>

#include "base/cpu_dispatch.h"

namespace tarvelin {

namespace {

constexpr std::size_t kWordCount = 32768;

// What the game shows for each art word, so that one lookup per pixel does the
// hue and the widening. Built by channels and then by the words the hue
// changes, since a word-by-word build costs as much as the pixels of a small item.
std::unique_ptr<TColor32[]> ShownWords(const GameHue* hue) {
  auto shown = std::make_unique_for_overwrite<TColor32[]>(kWordCount);
  TColor32* to = shown.get();
  if (hue != nullptr && hue->rule == GameHueRule::kFull) {
    for (unsigned r = 0; r < 32; ++r) {
      const TColor32 shade = GameColour32(hue->shades[r]);
      for (unsigned gb = 0; gb < 1024; ++gb) *to++ = shade;
    }
  } else {
    for (unsigned r = 0; r < 32; ++r) {
      for (unsigned g = 0; g < 32; ++g) {
        const TColor32 rg = GameColour32(static_cast<ColorWord15>((r << 10) | (g << 5)));
        for (unsigned b = 0; b < 32; ++b) *to++ = rg | GameChannel8(b);
      }
    }
    if (hue != nullptr) {
      for (unsigned v = 0; v < 32; ++v) {
        const auto grey = static_cast<ColorWord15>((v << 10) | (v << 5) | v);
        shown[grey] = GameColour32(GameHuedWord(grey, *hue));
      }
    }
  }
  shown[0] = 0;
  return shown;
}

// Cloned for AVX2, whose gather turns the word lookup into vector code.
TARVELIN_AVX2_CLONES void ShowAsGame(const TColor32* __restrict from, TColor32* __restrict to,
                                     std::size_t count, const TColor32* __restrict shown) {
  for (std::size_t i = 0; i < count; ++i) to[i] = shown[ArtWord(ExportedColour(from[i]))];
}

}  // namespace

void PrepareGameImage(const TBitmap32& loaded, TBitmap32& game, const GameHue* hue) {
  game.SetShapeOf(loaded);
  ShowAsGame(loaded.Bits(), game.Bits(), loaded.PixelCount(), ShownWords(hue).get());
}

}  // namespace tarvelin
