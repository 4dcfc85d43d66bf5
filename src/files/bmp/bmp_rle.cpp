// SPDX-License-Identifier: MIT
#include "files/bmp/bmp_rle.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "files/bmp/bmp_rle_codes.h"
#include "files/bmp/bmp_rows.h"

namespace tarvelin {

namespace {

// Where the next pixel goes, counted in stored rows from the first. Kept wide:
// deltas and runs past a row's end may carry it far past the image, where
// nothing is written.
class RleCursor {
 public:
  RleCursor(const BmpHeader& header, TBitmap32& image) : header_(header), image_(image) {}

  bool PastLastRow() const { return row_ >= image_.Height(); }

  // Puts count pixels, the i-th of them colour_of(i); those past the row's end
  // are dropped.
  template <typename ColourOf>
  void Put(int count, ColourOf colour_of) {
    if (!PastLastRow()) {
      TColor32* line = image_.ScanLine(ImageRowOf(header_, image_, row_));
      for (int i = 0; i < count && x_ + i < image_.Width(); ++i) line[x_ + i] = colour_of(i);
    }
    x_ += count;
  }

  void EndOfLine() {
    x_ = 0;
    ++row_;
  }

  void Delta(int right, int up) {
    x_ += right;
    row_ += up;
  }

 private:
  const BmpHeader& header_;
  TBitmap32& image_;
  std::int64_t x_ = 0;
  std::int64_t row_ = 0;
};

}  // namespace

TBitmap32 DecodeBmpRle(ByteSource& file, const BmpHeader& header, const BmpPalette& palette,
                       int width, int height) {
  TBitmap32 image(width, height);
  image.Clear(kOpaqueBlack);
  const bool rle4 = header.encoding == BmpEncoding::kRle4;
  // The i-th pixel's palette index from byte: an RLE4 byte holds two, the
  // left pixel's in its high nibble.
  const auto index = [rle4](std::uint8_t byte, int i) {
    return rle4 ? (i % 2 == 0 ? byte >> 4 : byte & 15) : byte;
  };
  RleCursor cursor(header, image);
  RleCodeReader codes(file, header.pixel_offset);
  while (!cursor.PastLastRow()) {
    const std::span<const std::uint8_t> code = codes.Ahead();
    if (code.size() < 2) break;
    const int count = code[0];
    const std::uint8_t value = code[1];
    if (count > 0) {
      // Encoded mode: count pixels of one index, or of an RLE4 byte's two in turn.
      cursor.Put(count, [&](int i) { return palette[index(value, i)]; });
      codes.Skip(2);
    } else if (value == kRleEndOfLine) {
      cursor.EndOfLine();
      codes.Skip(2);
    } else if (value == kRleEndOfBitmap) {
      break;
    } else if (value == kRleDelta) {
      if (code.size() < 4) break;
      cursor.Delta(code[2], code[3]);
      codes.Skip(4);
    } else {
      // Absolute mode: value indices follow, padded to a whole 16-bit word; of
      // data that ends inside them, the pixels it holds.
      const std::span<const std::uint8_t> literal = code.subspan(2);
      const std::size_t held = rle4 ? 2 * literal.size() : literal.size();
      const int present = static_cast<int>(std::min<std::size_t>(value, held));
      cursor.Put(present, [&](int i) { return palette[index(literal[rle4 ? i / 2 : i], i)]; });
      codes.Skip(2 + RleAbsoluteBytes(value, rle4));
    }
  }
  return image;
}

}  // namespace tarvelin
