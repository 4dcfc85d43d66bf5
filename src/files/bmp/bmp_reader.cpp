// SPDX-License-Identifier: MIT
#include "files/bmp/bmp_reader.h"

#include <algorithm>
#include <bit>
#include <optional>

#include "base/error.h"
#include "files/bmp/bmp_bitfields.h"
#include "files/bmp/bmp_header.h"
#include "files/bmp/bmp_palette.h"
#include "files/bmp/bmp_rle.h"
#include "files/bmp/bmp_rows.h"
#include "files/bmp/bmp_two_threads.h"
#include "files/bmp/fast/bmp_rle_fast.h"
#include "files/byte_source.h"
#include "files/reader_messages.h"

namespace tarvelin {

namespace {

bool IsDecodable(const BmpHeader& header) {
  switch (header.encoding) {
    case BmpEncoding::kRgb:
      return header.bit_count == 1 || header.bit_count == 2 || header.bit_count == 4 ||
             header.bit_count == 8 || header.bit_count == 16 || header.bit_count == 24;
    case BmpEncoding::kRle8:
      return header.bit_count == 8;
    case BmpEncoding::kRle4:
      return header.bit_count == 4;
    case BmpEncoding::kBitFields:
      return header.bit_count == 16 || header.bit_count == 32;
    case BmpEncoding::kUnsupported:
      break;
  }
  return false;
}

struct ImageSize {
  int width = 0;
  int height = 0;
};

// The height's magnitude may be 2^31; checked against max_pixels before it
// becomes an int. Any image without pixels is 0 x 0.
ImageSize SizeOf(std::int64_t width, std::int64_t height, std::int64_t max_pixels) {
  if (height < 0) height = -height;
  if (width <= 0 || height == 0) return {};
  CheckImageSize(width, height, max_pixels);
  return {static_cast<int>(width), static_cast<int>(height)};
}

// What DecodeBmp decides from the headers, the palette and the masks before it
// reads a pixel, with the errors it raises on the way.
struct BmpPlan {
  BmpHeader header;
  ImageSize size;
  bool plain32 = false;
  BmpPalette palette{};
  BmpBitFields fields{0, 0, 0};
};

BmpPlan PlanBmp(std::span<const std::uint8_t> file, std::int64_t max_pixels) {
  BmpPlan plan;
  if (const std::optional<BmpHeader> plain = ParsePlainBmp32Header(file)) {
    plan.header = *plain;
    plan.plain32 = true;
    // A negative width counts as 0.
    plan.size = SizeOf(plain->width, plain->height, max_pixels);
    return plan;
  }
  plan.header = ParseBmpHeader(file);
  const BmpHeader& header = plan.header;
  if (header.planes != 1) throw Error(kBitmapNotValid);
  if (!IsDecodable(header) || header.width < 0) throw Error(kBitmapNotValid);
  plan.size = SizeOf(header.width, header.height, max_pixels);
  if (header.bit_count <= 8) plan.palette = ReadBmpPalette(file, header);
  if (header.bit_count == 16 || header.bit_count == 32) {
    plan.fields = ReadBmpBitFields(file, header);
  }
  return plan;
}

bool IsRunLengthEncoded(const BmpHeader& header) {
  return header.encoding == BmpEncoding::kRle8 || header.encoding == BmpEncoding::kRle4;
}

// Decodes every kind but plain 32 bits, whose bitmap has been planned.
TBitmap32 DecodePlanned(const BmpPlan& plan, ByteSource& file) {
  const auto [width, height] = plan.size;
  if (width == 0 || height == 0) return TBitmap32();
  if (IsRunLengthEncoded(plan.header)) {
    // The fast way steps aside where it cannot read the file; the plain one
    // then reports.
    if (std::optional<TBitmap32> fast =
            DecodeBmpRleFast(file, plan.header, plan.palette, width, height)) {
      return std::move(*fast);
    }
    return DecodeBmpRle(file, plan.header, plan.palette, width, height);
  }
  TBitmap32 image(width, height);
  DecodeBmpRows(file, plan.header, plan.palette, plan.fields, image);
  return image;
}

// The rows of a plain 32-bit BMP read from the file into the bitmap's memory.
TBitmap32 ReadPlainBmp32Rows(const FileBytes& file, const BmpHeader& header, ImageSize size) {
  TBitmap32 image;
  if (size.width == 0 || size.height == 0) return image;
  const std::uint64_t row_bytes = std::uint64_t{4} * size.width;
  if (header.pixel_offset > file.Size() ||
      (file.Size() - header.pixel_offset) / row_bytes < static_cast<std::uint64_t>(size.height)) {
    throw Error(kStreamReadError);
  }
  image.SetSize(size.width, size.height);
  // A stored pixel's bytes (blue, green, red, alpha) are one TColor32 in memory,
  // so rows stored top first are the bitmap's memory as they stand. Rows stored
  // bottom first are read a block at a time into the rows they fill, in reverse,
  // and turned round there: a read per row would cost more than the turning.
  static_assert(std::endian::native == std::endian::little);
  const bool top_first = ImageRowOf(header, image, 0) == 0;
  const int block_rows =
      top_first ? size.height
                : static_cast<int>(std::clamp<std::uint64_t>(
                      kFilePieceSize / row_bytes, 1, static_cast<std::uint64_t>(size.height)));
  ForRowHalves(image, [&](int first_row, int end_row, bool) {
    for (int row = first_row; row < end_row;) {
      const int rows = std::min(block_rows, end_row - row);
      const int top_row =
          std::min(ImageRowOf(header, image, row), ImageRowOf(header, image, row + rows - 1));
      TColor32* const top = image.ScanLine(top_row);
      const std::span<std::uint8_t> target(reinterpret_cast<std::uint8_t*>(top), row_bytes * rows);
      if (file.ReadAt(header.pixel_offset + row * row_bytes, target) != target.size()) {
        throw Error(kStreamReadError);
      }
      if (!top_first) {
        for (int low = 0, high = rows - 1; low < high; ++low, --high) {
          std::swap_ranges(image.ScanLine(top_row + low), image.ScanLine(top_row + low + 1),
                           image.ScanLine(top_row + high));
        }
      }
      row += rows;
    }
  });
  return image;
}

}  // namespace

TBitmap32 DecodeBmp(std::span<const std::uint8_t> file, std::int64_t max_pixels) {
  const BmpPlan plan = PlanBmp(file, max_pixels);
  if (plan.plain32) return CopyBmp32Rows(file, plan.header, plan.size.width, plan.size.height);
  MemoryByteSource source(file);
  return DecodePlanned(plan, source);
}

TBitmap32 ReadBmpFile(const FileBytes& file, std::span<const std::uint8_t> head,
                      std::int64_t max_pixels) {
  // The headers, the palette and the masks all lie within head.
  const BmpPlan plan = PlanBmp(head, max_pixels);
  file.CheckSize(kMaxBmpFileBytes);
  if (plan.plain32) return ReadPlainBmp32Rows(file, plan.header, plan.size);
  FileByteSource source(file);
  return DecodePlanned(plan, source);
}

std::uint64_t BmpBytesUsed(std::span<const std::uint8_t> head, std::int64_t max_pixels) {
  const BmpPlan plan = PlanBmp(head, max_pixels);
  // Deltas and runs of no pixels let the codes of a small image fill any length.
  if (IsRunLengthEncoded(plan.header)) return UINT64_MAX;
  return std::max<std::uint64_t>(head.size(),
                                 BmpRowsEnd(plan.header, plan.size.width, plan.size.height));
}

}  // namespace tarvelin
