// SPDX-License-Identifier: MIT
#include "gumps/write/gump_encode.h"

#include <string>

#include "base/byte_order.h"
#include "base/error.h"
#include "image/game_view.h"

namespace tarvelin {

// Turns a picture into the bytes of a gump in two steps: GumpWordsOfPicture checks the size and
// reduces each pixel to a color word, and EncodeGumpRows packs each row into runs behind a table
// of row starts. The side limit checked here also keeps a run's length within its 16 bits.
void CheckGumpSides(std::int64_t width, std::int64_t height) {
  const auto refuse = [&](const std::string& why) {
    throw Error("The item of " + std::to_string(width) + " x " + std::to_string(height) +
                " pixels cannot be a gump: " + why);
  };
  if (width < 1 || height < 1) refuse("it has no pixels");
  if (width > kMaxGumpSide || height > kMaxGumpSide) {
    refuse("a gump's sides are at most " + std::to_string(kMaxGumpSide) + " pixels");
  }
  // Dividing avoids a product that could overflow; height is at least 1 here, since refuse always
  // raises.
  if (width > kMaxPixels / height) {
    refuse("it has more than " + std::to_string(kMaxPixels) + " pixels");
  }
}

GumpWords GumpWordsOfPicture(const TBitmap32& picture) {
  CheckGumpSides(picture.Width(), picture.Height());
  GumpWords gump{.width = picture.Width(), .height = picture.Height(), .words = {}};
  gump.words.reserve(picture.PixelCount());
  const TColor32* pixel = picture.Bits();
  for (std::size_t i = 0; i < picture.PixelCount(); ++i, ++pixel) {
    gump.words.push_back(AlphaOf(*pixel) == 0 ? ColorWord15{0} : ArtWord(*pixel));
  }
  return gump;
}

std::vector<std::uint8_t> EncodeGumpRows(const GumpWords& gump) {
  std::vector<std::uint8_t> rows;
  std::vector<std::uint8_t> table;
  table.reserve(static_cast<std::size_t>(gump.height) * 4);
  const auto width = static_cast<std::size_t>(gump.width);
  for (std::size_t y = 0; y < static_cast<std::size_t>(gump.height); ++y) {
    // The table's own entries count too: with height 2 and three runs in the first row, the
    // entries are 2 and 5.
    AppendUint32Le(table, static_cast<std::uint32_t>(gump.height + rows.size() / 4));
    const ColorWord15* row = gump.words.data() + y * width;
    for (std::size_t x = 0; x < width;) {
      std::size_t end = x + 1;
      while (end < width && row[end] == row[x]) ++end;
      // The word goes in the low half and the count in the high half: three pixels of 0x001F
      // become 0x0003001F.
      AppendUint32Le(rows, row[x] | static_cast<std::uint32_t>(end - x) << 16);
      x = end;
    }
  }
  table.insert(table.end(), rows.begin(), rows.end());
  return table;
}

}  // namespace tarvelin
