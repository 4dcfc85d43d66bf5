// SPDX-License-Identifier: MIT
#include "files/bmp/fast/bmp_rle_fast.h"

#include <algorithm>

#include "base/error.h"
#include "files/bmp/bmp_rle_codes.h"
#include "files/bmp/bmp_rows.h"
#include "files/bmp/fast/bmp_rle_starts.h"
#include "image/pixel_stores.h"

namespace tarvelin {

namespace {

// Where the next pixel goes, and every pixel that the codes pass over without
// writing it made opaque black as they pass it: each pixel of the pen's rows is
// written once, in the order of the stored rows. Kept wide: deltas and overlong
// runs may carry the position far past the image, where nothing is written.
// A row is put together as starts and written to the image with Stores when
// the pen leaves it.
template <typename Stores>
class RlePen {
 public:
  RlePen(const BmpHeader& header, TBitmap32& image, RleExpandWay way)
      : header_(header), image_(image), way_(way), line_(image.Width()) {}

  bool Done() const { return row_ >= image_.Height(); }
  void NextLine() { Move(-x_, 1); }
  void Move(std::int64_t dx, std::int64_t dy) {
    if (dy > 0) {
      const std::int64_t next = row_ + dy;
      FinishRow();
      while (++row_ < std::min<std::int64_t>(next, image_.Height())) {
        FillPixels<Stores>(Target(), image_.Width(), kOpaqueBlack);
      }
      row_ = next;
      filled_ = 0;
    }
    x_ += dx;
  }

  // Blackens every pixel of the pen's rows not yet written.
  void Finish() {
    FinishRow();
    while (++row_ < image_.Height()) FillPixels<Stores>(Target(), image_.Width(), kOpaqueBlack);
  }

  // Puts count pixels: write(at, shown) gives the colours of the shown ones of
  // them that fall inside the image, from at.
  template <typename Write>
  void Put(std::int64_t count, Write write) {
    if (OnItsPixel()) {
      const int shown = static_cast<int>(std::min<std::int64_t>(count, image_.Width() - x_));
      line_.StartEach(x_, shown, write);
      filled_ = static_cast<int>(x_) + shown;
    }
    x_ += count;
  }

  // Puts count pixels of colour c.
  void PutRun(std::int64_t count, TColor32 c) {
    if (OnItsPixel()) {
      line_.Start(x_, c);
      filled_ = static_cast<int>(std::min<std::int64_t>(x_ + count, image_.Width()));
    }
    x_ += count;
  }

  // Puts the runs that the codes (pairs of count and index, or of count and
  // two RLE4 indices) start with, as long as the row holds each; gives the
  // bytes of those codes. The code after them, if any, is for Put or the
  // escapes.
  std::size_t PutRuns(std::span<const std::uint8_t> codes, const BmpPalette& palette, bool rle4) {
    if (!OnItsPixel()) return 0;
    const std::size_t at =
        rle4 ? line_.PutRuns4(codes, palette, x_) : line_.PutRuns8(codes, palette, x_);
    filled_ = static_cast<int>(x_);
    return at;
  }

 private:
  TColor32* Target() { return image_.ScanLine(ImageRowOf(header_, image_, row_)); }

  // Whether the pen is on a pixel of its rows, inside the image; the pixels
  // before it on the row not yet written are then black.
  bool OnItsPixel() {
    if (x_ >= image_.Width() || Done()) return false;
    BlackenUpTo(x_);
    return true;
  }

  // The pixels from the last written one up to x, black.
  void BlackenUpTo(std::int64_t x) {
    if (filled_ < x) line_.Start(filled_, kOpaqueBlack);
  }

  void FinishRow() {
    if (Done()) return;
    BlackenUpTo(image_.Width());
    line_.Expand<Stores>(Target(), way_);
  }

  const BmpHeader& header_;
  TBitmap32& image_;
  const RleExpandWay way_;
  std::int64_t x_ = 0;
  std::int64_t row_ = 0;
  RleStartsRow line_;
  int filled_ = 0;  // pixels of the row written, from its start
};

template <typename Stores>
void DecodeRows(ByteSource& file, const BmpHeader& header, const BmpPalette& palette,
                TBitmap32& image, RleExpandWay way) {
  const bool rle4 = header.encoding == BmpEncoding::kRle4;
  // An RLE4 byte holds two pixels, the left one in its high nibble.
  const auto nibble = [](std::uint8_t byte, int i) { return i % 2 == 0 ? byte >> 4 : byte & 15; };
  // Pixels whose i-th takes the palette colour index_of(i).
  const auto indexed = [&palette](auto index_of) {
    return [&palette, index_of](TColor32* at, int shown) {
      for (int i = 0; i < shown; ++i) at[i] = palette[index_of(i)];
    };
  };
  RlePen<Stores> pen(header, image, way);
  RleCodeReader codes(file, header.pixel_offset);
  while (!pen.Done()) {
    const std::span<const std::uint8_t> ahead = codes.Ahead();
    if (ahead.size() < 2) break;
    const std::size_t runs = pen.PutRuns(ahead, palette, rle4);
    codes.Skip(runs);
    if (runs > 0) continue;
    const int count = ahead[0];
    const std::uint8_t value = ahead[1];
    codes.Skip(2);
    if (count > 0) {
      // A run that the row does not hold.
      if (rle4) {
        pen.Put(count, indexed([&](int i) { return nibble(value, i); }));
      } else {
        pen.PutRun(count, palette[value]);
      }
    } else if (value == kRleEndOfLine) {
      pen.NextLine();
    } else if (value == kRleEndOfBitmap) {
      break;
    } else if (value == kRleDelta) {
      if (ahead.size() < 4) break;
      pen.Move(ahead[2], ahead[3]);
      codes.Skip(2);
    } else {
      // Absolute mode: value literal pixels, padded to a whole 16-bit word.
      const std::size_t bytes = rle4 ? (value + 1) / 2 : value;
      const std::size_t present = std::min(bytes, ahead.size() - 2);
      const int count_present =
          static_cast<int>(rle4 ? std::min<std::size_t>(value, present * 2) : present);
      const std::uint8_t* literal = ahead.data() + 2;
      if (rle4) {
        pen.Put(count_present, indexed([&](int i) { return nibble(literal[i / 2], i); }));
      } else {
        pen.Put(count_present, indexed([&](int i) { return literal[i]; }));
      }
      codes.Skip(RleAbsoluteBytes(value, rle4));
    }
  }
  pen.Finish();
}

}  // namespace

std::optional<TBitmap32> DecodeBmpRleFast(ByteSource& file, const BmpHeader& header,
                                          const BmpPalette& palette, int width, int height,
                                          RleExpandWay way) {
  TBitmap32 image(width, height);
  try {
    WithPixelStores(4 * image.PixelCount(), [&]<typename Stores>(Stores) {
      DecodeRows<Stores>(file, header, palette, image, way);
    });
  } catch (const Error&) {
    return std::nullopt;
  }
  return image;
}

}  // namespace tarvelin
