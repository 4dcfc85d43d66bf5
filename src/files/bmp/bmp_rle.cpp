// SPDX-License-Identifier: MIT
#include "files/bmp/bmp_rle.h"

#include <algorithm>

#include "files/bmp/bmp_rows.h"

namespace tarvelin {

namespace {

enum Escape : std::uint8_t { kEndOfLine = 0, kEndOfBitmap = 1, kDelta = 2 };

// Where the next pixel goes. Kept wide: deltas and overlong runs may carry the
// position far past the image, where nothing is written.
class RlePen {
 public:
  RlePen(const BmpHeader& header, TBitmap32& image) : header_(header), image_(image) {}

  bool Done() const { return row_ >= image_.Height(); }
  void NextLine() {
    x_ = 0;
    ++row_;
  }
  void Move(int dx, int dy) {
    x_ += dx;
    row_ += dy;
  }

  // Puts count pixels: write(at, shown) fills the shown ones of them that fall
  // inside the image, from at.
  template <typename Write>
  void Put(int count, Write write) {
    if (x_ < image_.Width() && !Done()) {
      TColor32* line = image_.ScanLine(ImageRowOf(header_, image_, row_));
      write(line + x_, static_cast<int>(std::min<std::int64_t>(count, image_.Width() - x_)));
    }
    x_ += count;
  }

 private:
  const BmpHeader& header_;
  TBitmap32& image_;
  std::int64_t x_ = 0;
  std::int64_t row_ = 0;
};

}  // namespace

void DecodeBmpRle(std::span<const std::uint8_t> file, const BmpHeader& header,
                  const BmpPalette& palette, TBitmap32& image) {
  image.Clear(kOpaqueBlack);
  const bool rle4 = header.encoding == BmpEncoding::kRle4;
  // An RLE4 byte holds two pixels, the left one in its high nibble.
  const auto nibble = [](std::uint8_t byte, int i) { return i % 2 == 0 ? byte >> 4 : byte & 15; };
  // Pixels whose i-th takes the palette colour index_of(i).
  const auto indexed = [&palette](auto index_of) {
    return [&palette, index_of](TColor32* at, int shown) {
      for (int i = 0; i < shown; ++i) at[i] = palette[index_of(i)];
    };
  };
  RlePen pen(header, image);
  std::uint64_t at = header.pixel_offset;
  const std::uint64_t end = file.size();
  while (at + 2 <= end && !pen.Done()) {
    const int count = file[at];
    const std::uint8_t value = file[at + 1];
    at += 2;
    if (count > 0) {
      if (rle4) {
        pen.Put(count, indexed([&](int i) { return nibble(value, i); }));
      } else {
        pen.Put(count, [&](TColor32* at, int shown) { std::fill(at, at + shown, palette[value]); });
      }
    } else if (value == kEndOfLine) {
      pen.NextLine();
    } else if (value == kEndOfBitmap) {
      return;
    } else if (value == kDelta) {
      if (at + 2 > end) return;
      pen.Move(file[at], file[at + 1]);
      at += 2;
    } else {
      // Absolute mode: value literal pixels, padded to a whole 16-bit word.
      const std::uint64_t bytes = rle4 ? (value + 1) / 2 : value;
      const std::uint64_t present = std::min(bytes, end - at);
      const int count_present =
          static_cast<int>(rle4 ? std::min<std::uint64_t>(value, present * 2) : present);
      const std::uint8_t* literal = file.data() + at;
      if (rle4) {
        pen.Put(count_present, indexed([&](int i) { return nibble(literal[i / 2], i); }));
      } else {
        pen.Put(count_present, indexed([&](int i) { return literal[i]; }));
      }
      at += (bytes + 1) / 2 * 2;
    }
  }
}

}  // namespace tarvelin
