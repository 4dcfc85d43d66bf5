// SPDX-License-Identifier: MIT
#include "files/bmp/bmp_rows.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <vector>

#include "base/error.h"
#include "base/file_bytes.h"
#include "files/bmp/bmp_bgr24.h"
#include "files/bmp/bmp_rgb16.h"
#include "files/bmp/bmp_two_threads.h"
#include "image/pixel_stores.h"

namespace tarvelin {

namespace {

// Rows are padded to a multiple of four bytes.
std::uint64_t StrideOf(std::int64_t width, int bit_count) {
  // Rounds the row's bits up to whole 32-bit words: 5 pixels of 24 bits are 120 bits, (120 + 31) /
  // 32 = 4 words, 16 bytes. Widening width first keeps the product in 64 bits.
  return (static_cast<std::uint64_t>(width) * bit_count + 31) / 32 * 4;
}

// Runs decode_row(source, pixel_count, target) over every stored row, giving it
// as many whole pixels as the file holds of that row, and blackens the rest.
// The rows come from the file as many at a time as fit a piece; those of a
// large image's second half on a second thread, through a source of its own.
template <typename Stores, typename DecodeRow>
void ForEachRow(ByteSource& file, const BmpHeader& header, TBitmap32& image, DecodeRow decode_row) {
  // The image must have at least one column and one row: stride divides below, and the clamp needs
  // a height of 1 or more.
  const std::uint64_t stride = StrideOf(image.Width(), header.bit_count);
  // A row longer than a piece would give 0 here; the clamp makes it 1, so that the loop advances
  // and the row is read whole.
  const int rows_at_once =
      static_cast<int>(std::clamp<std::uint64_t>(file.PieceSize() / stride, 1, image.Height()));
  // Must exist whenever ForRowHalves passes second_half as true, since the lambda dereferences it
  // then.
  const std::unique_ptr<ByteSource> second_source =
      DecodeOnTwoThreads(image) ? file.SecondSource() : nullptr;
  // decode_row may run on two threads at once, so what it captures must be complete by now and
  // only read from here on.
  ForRowHalves(image, [&](int first_row, int end_row, bool second_half) {
    ByteSource& source = second_half ? *second_source : file;
    for (int first = first_row; first < end_row; first += rows_at_once) {
      const int rows = std::min(rows_at_once, end_row - first);
      const std::span<const std::uint8_t> piece =
          source.ReadUpTo(header.pixel_offset + first * stride, rows * stride);
      for (int i = 0; i < rows; ++i) {
        TColor32* target = image.ScanLine(ImageRowOf(header, image, first + i));
        const std::uint64_t start = i * stride;
        // Tested first because the subtraction is unsigned and would wrap for a row wholly past
        // the file's end. For rows before the piece's last this also counts the bytes of later
        // rows; the min with the width below takes care of that.
        const std::uint64_t present = start < piece.size() ? piece.size() - start : 0;
        // Only whole pixels count: 7 bytes left at 24 bits give 56 / 24 = 2 pixels, and the odd
        // byte is dropped.
        const int count = static_cast<int>(
            std::min<std::uint64_t>(image.Width(), present * 8 / header.bit_count));
        // With no pixels held, start may lie beyond the piece, so no source pointer is formed.
        if (count > 0) decode_row(piece.data() + start, count, target);
        FillPixels<Stores>(target + count, image.Width() - count, kOpaqueBlack);
      }
    }
  });
}

template <typename Stores>
void DecodeIndexedRows(ByteSource& file, const BmpHeader& header, const BmpPalette& palette,
                       TBitmap32& image) {
  const int bits = header.bit_count;
  const int per_byte = 8 / bits;
  const unsigned index_mask = (1u << bits) - 1;
  ForEachRow<Stores>(
      file, header, image, [&](const std::uint8_t* source, int count, TColor32* target) {
        // The leftmost pixel sits in the highest bits of its byte.
        for (int x = 0; x < count; ++x) {
          // At 2 bits, pixel 5 is the second of byte 1: 5 % 4 = 1, so the shift is 8 - 2 * 2 = 4.
          const int shift = 8 - bits * (x % per_byte + 1);
          Stores::One(target + x, palette[(source[x / per_byte] >> shift) & index_mask]);
        }
      });
}

template <typename Stores>
void DecodeRows8(ByteSource& file, const BmpHeader& header, const BmpPalette& palette,
                 TBitmap32& image) {
  // A byte is a whole index, so the shift and mask of DecodeIndexedRows, which would be 0 and 255
  // here, are spared.
  ForEachRow<Stores>(file, header, image,
                     [&](const std::uint8_t* source, int count, TColor32* target) {
                       for (int x = 0; x < count; ++x) Stores::One(target + x, palette[source[x]]);
                     });
}

// From this many pixels on, a table of all 65536 colours costs less than
// looking each pixel's channels up.
constexpr std::size_t kColourTablePixels = 65536;

template <typename Stores>
void DecodeRows16(ByteSource& file, const BmpHeader& header, const BmpBitFields& fields,
                  TBitmap32& image) {
  // Zero means that the fields fit no layout ConvertRgb16Row takes, and the general way below is
  // used.
  if (const int green_bits = fields.Rgb16GreenBits()) {
    ForEachRow<Stores>(file, header, image,
                       [&](const std::uint8_t* source, int count, TColor32* target) {
                         ConvertRgb16Row<Stores>(source, count, target, green_bits);
                       });
    return;
  }
  // Left empty for a small image, which the row loop takes as the sign to work each colour out.
  // Filled before ForEachRow starts, as both threads read it.
  std::vector<TColor32> table;
  if (image.PixelCount() >= kColourTablePixels) {
    table.resize(65536);
    for (std::uint32_t v = 0; v < table.size(); ++v) table[v] = fields.ColourOf(v);
  }
  ForEachRow<Stores>(
      file, header, image, [&](const std::uint8_t* source, int count, TColor32* target) {
        for (int x = 0; x < count; ++x, source += 2) {
          // The low byte comes first: bytes 0x34, 0x12 make 0x1234, which is always below the
          // table's 65536 entries.
          const std::uint32_t value = source[0] | (std::uint32_t{source[1]} << 8);
          Stores::One(target + x, table.empty() ? fields.ColourOf(value) : table[value]);
        }
      });
}

template <typename Stores>
void DecodeRows24(ByteSource& file, const BmpHeader& header, TBitmap32& image) {
  ForEachRow<Stores>(file, header, image, ConvertBgr24Row<Stores>);
}

template <typename Stores>
void DecodeRows32(ByteSource& file, const BmpHeader& header, const BmpBitFields& fields,
                  TBitmap32& image) {
  if (fields.AreLowBytes()) {
    ForEachRow<Stores>(file, header, image,
                       [](const std::uint8_t* source, int count, TColor32* target) {
                         // kOpaqueBlack makes each pixel opaque whatever its fourth byte holds;
                         // CopyBmp32Rows passes 0 to keep that byte as alpha.
                         CopyPixels32<Stores>(source, count, target, kOpaqueBlack);
                       });
    return;
  }
  ForEachRow<Stores>(file, header, image,
                     [&](const std::uint8_t* source, int count, TColor32* target) {
                       for (int x = 0; x < count; ++x, source += 4) {
                         std::uint32_t value;
                         // Copied rather than read through a cast pointer, since source need not
                         // be aligned for 32 bits.
                         std::memcpy(&value, source, 4);
                         Stores::One(target + x, fields.ColourOf(value));
                       }
                     });
}

}  // namespace

void DecodeBmpRows(ByteSource& file, const BmpHeader& header, const BmpPalette& palette,
                   const BmpBitFields& fields, TBitmap32& image) {
  // The kind of store is chosen once, from the image's size in bytes, so that the pixel loops are
  // compiled for each kind and test nothing.
  WithPixelStores(4 * image.PixelCount(), [&]<typename Stores>(Stores) {
    switch (header.bit_count) {
      case 1:
      case 2:
      case 4:
        DecodeIndexedRows<Stores>(file, header, palette, image);
        break;
      case 8:
        DecodeRows8<Stores>(file, header, palette, image);
        break;
      case 16:
        DecodeRows16<Stores>(file, header, fields, image);
        break;
      case 24:
        DecodeRows24<Stores>(file, header, image);
        break;
      default:
        DecodeRows32<Stores>(file, header, fields, image);
        break;
    }
  });
}

std::uint64_t BmpRowsEnd(const BmpHeader& header, int width, int height) {
  // Uses the same stride as ForEachRow, so the two agree on padding: offset 54 and 3 rows of 5
  // pixels at 24 bits end at 54 + 3 * 16 = 102.
  return header.pixel_offset +
         StrideOf(width, header.bit_count) * static_cast<std::uint64_t>(height);
}

TBitmap32 CopyBmp32Rows(std::span<const std::uint8_t> file, const BmpHeader& header, int width,
                        int height) {
  static_assert(std::endian::native == std::endian::little,
                "a stored pixel's bytes are copied as one TColor32");
  TBitmap32 image;
  // Also keeps row_bytes from being 0 in the division below.
  if (width == 0 || height == 0) return image;
  const std::uint64_t row_bytes = std::uint64_t{4} * width;
  // The offset is compared first so that the subtraction cannot wrap, and dividing avoids a
  // product of row size and height. With 100 bytes left and rows of 40, two rows fit, so a height
  // of 3 raises.
  if (header.pixel_offset > file.size() ||
      (file.size() - header.pixel_offset) / row_bytes < static_cast<std::uint64_t>(height)) {
    throw Error(kStreamReadError);
  }
  image.SetSize(width, height);
  WithPixelStores(4 * image.PixelCount(), [&]<typename Stores>(Stores) {
    ForRowHalves(image, [&](int first_row, int end_row, bool) {
      // Each half finds its own start. Rows of 32-bit pixels need no padding, so row_bytes is the
      // stride too.
      const std::uint8_t* source = file.data() + header.pixel_offset + first_row * row_bytes;
      for (int row = first_row; row < end_row; ++row, source += row_bytes) {
        CopyPixels32<Stores>(source, width, image.ScanLine(ImageRowOf(header, image, row)), 0);
      }
    });
  });
  return image;
}

}  // namespace tarvelin
