// SPDX-License-Identifier: MIT
// The game view's model of the export against the export's own drawing.
#include <gtest/gtest.h>

#include "image/game_view.h"
#include "image/key_out.h"
#include "preview/layer_drawing.h"
#include "support/pixels.h"

namespace tarvelin {
namespace {

// Every level of each channel at every alpha, keyed out and drawn over black as
// the export draws a fresh load, gives the colour ExportedColour says.
TEST(ExportedColourTest, IsWhatTheExportDrawsOfAFreshLoad) {
  TBitmap32 item(256, 256);
  for (int a = 0; a < 256; ++a) {
    for (int v = 0; v < 256; ++v) {
      const auto c = static_cast<std::uint8_t>(v);
      item.SetPixel(v, a,
                    Color32(c, static_cast<std::uint8_t>(255 - c),
                            static_cast<std::uint8_t>(c * 7 + 3), static_cast<std::uint8_t>(a)));
    }
  }
  item.SetPixel(1, 255, testing::Rgb(250, 255, 248));  // near-white, keyed out
  TBitmap32 shown = item;
  KeyOutExtremes(shown);
  shown.DrawMode = TDrawMode::dmBlend;
  TBitmap32 picture = testing::Filled(256, 256, kOpaqueBlack);
  DrawItemLayer(picture, shown, {0, 0, 256, 256});
  for (std::size_t i = 0; i < item.PixelCount(); ++i) {
    ASSERT_EQ(ExportedColour(item.Bits()[i]), picture.Bits()[i] | kOpaqueBlack)
        << std::hex << item.Bits()[i];
  }
}

}  // namespace
}  // namespace tarvelin
