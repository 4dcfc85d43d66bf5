// SPDX-License-Identifier: MIT
#include "image/shown_image.h"

#include <gtest/gtest.h>

#include "image/key_out.h"
#include "image/partial_hue.h"
#include "support/hue_fixture.h"
#include "support/pixels.h"

namespace tarvelin {
namespace {

// Greys, near-black, near-white and colours, at several alphas.
TBitmap32 MixedImage() {
  TBitmap32 image(64, 48);
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      // At x = 1, y = 0 this gives v = 37, a = 85 and a grey pixel; alpha takes the values 0, 85,
      // 170 and 255.
      const auto v = static_cast<std::uint8_t>((x * 37 + y * 11) % 256);
      const auto a = static_cast<std::uint8_t>((x * 5 + y * 3) % 4 * 85);
      const bool grey = (x + y) % 3 != 0;
      image.SetPixel(x, y, grey ? Color32(v, v, v, a) : Color32(v, v / 2, 255 - v, a));
    }
  }
  // These differ from what the test gives its target beforehand, so properties that were not
  // carried over show up.
  image.DrawMode = TDrawMode::dmTransparent;
  image.MasterAlpha = 155;
  return image;
}

TEST(PrepareShownImageTest, EqualsCopyThenKeyOutThenPartialHue) {
  testing::TempDir dir;
  const HueTable table = testing::LoadedTable(dir, testing::OffsetWordHueFile(265500));
  const TBitmap32 loaded = MixedImage();
  for (bool hued : {false, true}) {
    TBitmap32 expected = loaded;
    // Keying out must come first, because the hue makes keyed-out greys opaque again.
    KeyOutExtremes(expected);
    if (hued) ApplyPartialHue(expected, 321, table);

    // The target starts with another size, mode and opacity, all of which the call has to replace.
    TBitmap32 shown(3, 3);
    shown.DrawMode = TDrawMode::dmBlend;
    shown.MasterAlpha = 10;
    const PartialHue hue{table, 321};
    // A null hue asks for the keyed-out image alone.
    PrepareShownImage(loaded, shown, hued ? &hue : nullptr);
    EXPECT_EQ(testing::PixelsOf(shown), testing::PixelsOf(expected)) << hued;
    EXPECT_EQ(shown.DrawMode, TDrawMode::dmTransparent) << "the loaded image's drawing properties";
    EXPECT_EQ(shown.MasterAlpha, 155);
  }
}

}  // namespace
}  // namespace tarvelin
