// SPDX-License-Identifier: MIT
#include "files/bmp/bmp_reader.h"

#include <optional>

#include "base/error.h"
#include "files/bmp/bmp_bitfields.h"
#include "files/bmp/bmp_header.h"
#include "files/bmp/bmp_palette.h"
#include "files/bmp/bmp_rle.h"
#include "files/bmp/bmp_rows.h"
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

TBitmap32 DecodeOpaque(std::span<const std::uint8_t> file, const BmpHeader& header,
                       std::int64_t max_pixels) {
  if (!IsDecodable(header) || header.width < 0) throw Error(kBitmapNotValid);
  const ImageSize size = SizeOf(header.width, header.height, max_pixels);
  BmpPalette palette{};
  if (header.bit_count <= 8) palette = ReadBmpPalette(file, header);
  const BmpBitFields fields = header.bit_count == 16 || header.bit_count == 32
                                  ? ReadBmpBitFields(file, header)
                                  : BmpBitFields(0, 0, 0);
  TBitmap32 image(size.width, size.height);
  if (image.Empty()) return image;
  if (header.encoding == BmpEncoding::kRle8 || header.encoding == BmpEncoding::kRle4) {
    DecodeBmpRle(file, header, palette, image);
  } else {
    DecodeBmpRows(file, header, palette, fields, image);
  }
  return image;
}

}  // namespace

TBitmap32 DecodeBmp(std::span<const std::uint8_t> file, std::int64_t max_pixels) {
  if (const std::optional<BmpHeader> plain = ParsePlainBmp32Header(file)) {
    // A negative width counts as 0.
    const ImageSize size = SizeOf(plain->width, plain->height, max_pixels);
    return CopyBmp32Rows(file, *plain, size.width, size.height);
  }
  const BmpHeader header = ParseBmpHeader(file);
  if (header.planes != 1) throw Error(kBitmapNotValid);
  return DecodeOpaque(file, header, max_pixels);
}

}  // namespace tarvelin
