// SPDX-License-Identifier: MIT
#include "gumps/gump_bitmap.h"

namespace tarvelin {

TBitmap32 GumpBitmap(const GumpWords& gump, const GameHue& hue) {
  TBitmap32 bitmap(gump.width, gump.height);
  TColor32* out = bitmap.Bits();
  // Runs make neighbours mostly equal: convert a word once per run.
  ColorWord15 last = 0;
  TColor32 colour = 0;
  for (const ColorWord15 word : gump.words) {
    if (word != last) {
      last = word;
      colour = GameColor15To32(HueGameWord(word, hue));
    }
    *out++ = word == 0 ? 0 : colour;
  }
  return bitmap;
}

}  // namespace tarvelin
