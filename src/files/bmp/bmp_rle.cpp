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
  RlePen(const BmpHeader& header, const BmpPalette& palette, TBitmap32& image)
      : header_(header), palette_(palette), image_(image) {}

  bool Done() const { return row_ >= image_.Height(); }
  void NextLine() {
    x_ = 0;
    ++row_;
  }
  void Move(int dx, int dy) {
    x_ += dx;
    row_ += dy;
  }

  // Puts count pixels; the i-th takes index_of(i).
  template <typename IndexOf>
  void Put(int count, IndexOf index_of) {
    if (x_ < image_.Width() && !Done()) {
      TColor32* line = image_.ScanLine(ImageRowOf(header_, image_, row_));
      const int shown = static_cast<int>(std::min<std::int64_t>(count, image_.Width() - x_));
      for (int i = 0; i < shown; ++i) line[x_ + i] = palette_[index_of(i)];
    }
    x_ += count;
  }

 private:
  const BmpHeader& header_;
  const BmpPalette& palette_;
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
  RlePen pen(header, palette, image);
  std::uint64_t at = header.pixel_offset;
  const std::uint64_t end = file.size();
  while (at + 2 <= end && !pen.Done()) {
    const int count = file[at];
    const std::uint8_t value = file[at + 1];
    at += 2;
    if (count > 0) {
      if (rle4) {
        pen.Put(count, [&](int i) { return nibble(value, i); });
      } else {
        pen.Put(count, [&](int) { return value; });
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
        pen.Put(count_present, [&](int i) { return nibble(literal[i / 2], i); });
      } else {
        pen.Put(count_present, [&](int i) { return literal[i]; });
      }
      at += (bytes + 1) / 2 * 2;
    }
  }
}

}  // namespace tarvelin
