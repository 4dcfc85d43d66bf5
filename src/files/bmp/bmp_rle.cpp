// SPDX-License-Identifier: MIT
#include "files/bmp/bmp_rle.h"

#include <algorithm>
#include <type_traits>
#include <vector>

#include "files/bmp/bmp_rle8_runs.h"
#include "files/bmp/bmp_rows.h"
#include "image/pixel_stores.h"

namespace tarvelin {

namespace {

enum Escape : std::uint8_t { kEndOfLine = 0, kEndOfBitmap = 1, kDelta = 2 };

// The longest code: an absolute run of 255 pixels of 8 bits, padded to 16 bits.
constexpr std::size_t kLongestCode = 2 + 256;

// Rows at most this wide are put together in a buffer and then streamed to the
// image when the image is past the caches.
constexpr int kWidestBufferedRow = 16384;

// Where the next pixel goes, and every pixel that the codes pass over without
// writing it made opaque black as they pass it: each pixel is written once, in
// the order of the stored rows. Kept wide: deltas and overlong runs may carry
// the position far past the image, where nothing is written. Each row is
// written in Line() with ordinary stores; with StreamingStores that is a
// buffer, streamed to the image while the next row is decoded.
template <typename Stores>
class RlePen {
 public:
  RlePen(const BmpHeader& header, TBitmap32& image) : header_(header), image_(image) {
    if constexpr (kBuffered) {
      buffer_.resize(image.Width());
      streaming_.resize(image.Width());
    }
  }

  bool Done() const { return row_ >= image_.Height(); }
  void NextLine() { Move(-x_, 1); }
  void Move(std::int64_t dx, std::int64_t dy) {
    if (dy > 0) {
      FinishRow();
      const std::int64_t next = row_ + dy;
      while (++row_ < std::min<std::int64_t>(next, image_.Height())) {
        FillPixels<Stores>(Target(), image_.Width(), kOpaqueBlack);
      }
      row_ = next;
      filled_ = 0;
    }
    x_ += dx;
  }

  // Blackens every pixel not yet written.
  void Finish() {
    FinishRow();
    while (++row_ < image_.Height()) FillPixels<Stores>(Target(), image_.Width(), kOpaqueBlack);
    if constexpr (kBuffered) FinishStreaming();
  }

  // Puts count pixels: write(at, shown) fills the shown ones of them that fall
  // inside the image, from at.
  template <typename Write>
  void Put(std::int64_t count, Write write) {
    if (x_ < image_.Width() && !Done()) {
      TColor32* line = Line();
      std::fill(line + filled_, line + x_, kOpaqueBlack);
      const int shown = static_cast<int>(std::min<std::int64_t>(count, image_.Width() - x_));
      write(line + x_, shown);
      filled_ = static_cast<int>(x_) + shown;
    }
    x_ += count;
  }

  // Puts the RLE8 runs that the codes (pairs of count and index) start with,
  // as long as each leaves PutRle8Runs room in the row; gives the bytes of
  // those codes. The run after them, if any, is for Put.
  std::size_t PutRuns8(std::span<const std::uint8_t> codes, const BmpPalette& palette) {
    if (x_ >= image_.Width() || Done()) return 0;
    TColor32* line = Line();
    std::fill(line + filled_, line + x_, kOpaqueBlack);
    Rle8Row row{.line = line,
                .x = x_,
                .width = image_.Width(),
                .stream_from = streaming_.data(),
                .stream_target = streaming_target_,
                .streamed = streamed_};
    const std::size_t at = PutRle8Runs(codes, palette, row);
    streamed_ = row.streamed;
    x_ = row.x;
    filled_ = static_cast<int>(row.x);
    return at;
  }

 private:
  static constexpr bool kBuffered = std::is_same_v<Stores, StreamingStores>;

  TColor32* Target() { return image_.ScanLine(ImageRowOf(header_, image_, row_)); }
  TColor32* Line() {
    if constexpr (kBuffered) return buffer_.data();
    return Target();
  }

  // Streams what is left of the row before.
  void FinishStreaming() {
    if (streaming_target_ == nullptr) return;
    StreamBufferedPixels(streaming_.data() + streamed_, image_.Width() - streamed_,
                         streaming_target_ + streamed_);
    streaming_target_ = nullptr;
  }

  void FinishRow() {
    if (Done()) return;
    TColor32* line = Line();
    std::fill(line + filled_, line + image_.Width(), kOpaqueBlack);
    if constexpr (kBuffered) {
      FinishStreaming();
      buffer_.swap(streaming_);
      streaming_target_ = Target();
      streamed_ = 0;
    }
  }

  const BmpHeader& header_;
  TBitmap32& image_;
  std::vector<TColor32> buffer_;
  // The row done before, streamed to streaming_target_ up to streamed_.
  std::vector<TColor32> streaming_;
  TColor32* streaming_target_ = nullptr;
  std::int64_t streamed_ = 0;
  std::int64_t x_ = 0;
  std::int64_t row_ = 0;
  int filled_ = 0;  // pixels of the row written, from its start
};

template <typename Stores>
void Decode(ByteSource& file, const BmpHeader& header, const BmpPalette& palette,
            TBitmap32& image) {
  const bool rle4 = header.encoding == BmpEncoding::kRle4;
  // An RLE4 byte holds two pixels, the left one in its high nibble.
  const auto nibble = [](std::uint8_t byte, int i) { return i % 2 == 0 ? byte >> 4 : byte & 15; };
  // Pixels whose i-th takes the palette colour index_of(i).
  const auto indexed = [&palette](auto index_of) {
    return [&palette, index_of](TColor32* at, int shown) {
      for (int i = 0; i < shown; ++i) at[i] = palette[index_of(i)];
    };
  };
  RlePen<Stores> pen(header, image);
  // The codes come a piece at a time; a piece is read again from the next code
  // on when a longest code may not fit in what is left of it. Only the last
  // piece ends where the file ends.
  const std::size_t piece_bytes = file.PieceSize();
  std::uint64_t piece_start = header.pixel_offset;
  std::span<const std::uint8_t> piece = file.ReadUpTo(piece_start, piece_bytes);
  bool last_piece = piece.size() < piece_bytes;
  std::size_t at = 0;
  while (!pen.Done()) {
    if (!last_piece && piece.size() < at + kLongestCode) {
      piece_start += at;
      piece = file.ReadUpTo(piece_start, piece_bytes);
      last_piece = piece.size() < piece_bytes;
      at = 0;
    }
    const std::size_t end = piece.size();
    // An absolute run cut short carries at past the end.
    if (at + 2 > end) break;
    if (!rle4) {
      const std::size_t runs = pen.PutRuns8(piece.subspan(at), palette);
      at += runs;
      if (runs > 0) continue;
    }
    const int count = piece[at];
    const std::uint8_t value = piece[at + 1];
    at += 2;
    if (count > 0) {
      if (rle4) {
        pen.Put(count, indexed([&](int i) { return nibble(value, i); }));
      } else {
        pen.Put(count, [&](TColor32* to, int shown) { std::fill(to, to + shown, palette[value]); });
      }
    } else if (value == kEndOfLine) {
      pen.NextLine();
    } else if (value == kEndOfBitmap) {
      break;
    } else if (value == kDelta) {
      if (at + 2 > end) break;
      pen.Move(piece[at], piece[at + 1]);
      at += 2;
    } else {
      // Absolute mode: value literal pixels, padded to a whole 16-bit word.
      const std::size_t bytes = rle4 ? (value + 1) / 2 : value;
      const std::size_t present = std::min(bytes, end - at);
      const int count_present =
          static_cast<int>(rle4 ? std::min<std::size_t>(value, present * 2) : present);
      const std::uint8_t* literal = piece.data() + at;
      if (rle4) {
        pen.Put(count_present, indexed([&](int i) { return nibble(literal[i / 2], i); }));
      } else {
        pen.Put(count_present, indexed([&](int i) { return literal[i]; }));
      }
      at += (bytes + 1) / 2 * 2;
    }
  }
  pen.Finish();
}

}  // namespace

void DecodeBmpRle(ByteSource& file, const BmpHeader& header, const BmpPalette& palette,
                  TBitmap32& image) {
  const bool buffered = image.Width() <= kWidestBufferedRow;
  WithPixelStores(buffered ? 4 * image.PixelCount() : 0,
                  [&]<typename Stores>(Stores) { Decode<Stores>(file, header, palette, image); });
}

}  // namespace tarvelin
