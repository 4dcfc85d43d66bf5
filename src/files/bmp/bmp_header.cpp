// SPDX-License-Identifier: MIT
#include "files/bmp/bmp_header.h"

#include "base/error.h"
#include "base/file_bytes.h"
#include "files/reader_messages.h"

namespace tarvelin {

namespace {

constexpr std::uint64_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;  // OS/2 1.x: 16-bit sizes, 3-byte palette entries
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint64_t kPlainHeaderEnd = kFileHeaderSize + kInfoHeaderSize;

// 40, 52 and 56 bytes are Windows headers; the other sizes from 16 to 64 are
// OS/2 2.x headers, which may be cut short after any field.
bool IsOs2Header(std::uint32_t size) {
  return size >= 16 && size <= 64 && size != kInfoHeaderSize && size != 52 && size != 56;
}

bool IsKnownHeaderSize(std::uint32_t size) {
  return size == kCoreHeaderSize || (size >= 16 && size <= 64) || size == 108 || size == 124;
}

BmpEncoding EncodingOf(std::uint32_t compression, bool os2) {
  switch (compression) {
    case 0:
      return BmpEncoding::kRgb;
    case 1:
      return BmpEncoding::kRle8;
    case 2:
      return BmpEncoding::kRle4;
    case 3:  // OS/2: Huffman 1D
    case 6:  // Windows CE: bit fields with alpha
      return os2 ? BmpEncoding::kUnsupported : BmpEncoding::kBitFields;
    default:  // JPEG, PNG, RLE24, CMYK
      return BmpEncoding::kUnsupported;
  }
}

void ParseCoreHeader(std::span<const std::uint8_t> file, BmpHeader& header) {
  header.width = ReadUint16Le(file, 18);
  header.height = ReadUint16Le(file, 20);
  header.planes = static_cast<int>(ReadUint16Le(file, 22));
  header.bit_count = static_cast<int>(ReadUint16Le(file, 24));
  header.palette_entry_size = 3;
}

void ParseInfoHeader(std::span<const std::uint8_t> file, std::uint32_t size, BmpHeader& header) {
  // A field is read only when the header holds it whole.
  const auto field = [&](std::uint64_t offset, int bytes) -> std::uint32_t {
    if (offset + bytes > kFileHeaderSize + size) return 0;
    return bytes == 2 ? ReadUint16Le(file, offset) : ReadUint32Le(file, offset);
  };
  header.width = static_cast<std::int32_t>(field(18, 4));
  header.height = static_cast<std::int32_t>(field(22, 4));
  header.planes = static_cast<int>(field(26, 2));
  header.bit_count = static_cast<int>(field(28, 2));
  header.compression = field(30, 4);
  header.colours_used = field(46, 4);
  header.encoding = EncodingOf(header.compression, IsOs2Header(size));
  if (header.encoding == BmpEncoding::kBitFields) {
    header.mask_count = header.compression == 6 ? 4 : 3;
    // After a 40-byte header the masks follow it; longer Windows headers hold them.
    header.masks_offset = kFileHeaderSize + kInfoHeaderSize;
    if (size == kInfoHeaderSize) header.palette_offset += 4 * header.mask_count;
  }
}

}  // namespace

std::optional<BmpHeader> ParsePlainBmp32Header(std::span<const std::uint8_t> file) {
  if (file.size() < kPlainHeaderEnd || file[0] != 'B' || file[1] != 'M') return std::nullopt;
  if (ReadUint16Le(file, 26) != 1 || ReadUint16Le(file, 28) != 32 || ReadUint32Le(file, 30) != 0) {
    return std::nullopt;
  }
  BmpHeader header;
  header.width = static_cast<std::int32_t>(ReadUint32Le(file, 18));
  header.height = static_cast<std::int32_t>(ReadUint32Le(file, 22));
  header.planes = 1;
  header.bit_count = 32;
  header.pixel_offset = ReadUint32Le(file, 10);
  return header;
}

BmpHeader ParseBmpHeader(std::span<const std::uint8_t> file) {
  if (file.size() < kFileHeaderSize + 4) throw Error(kStreamReadError);
  if (file[0] != 'B' || file[1] != 'M') throw Error(kBitmapNotValid);
  const std::uint32_t size = ReadUint32Le(file, kFileHeaderSize);
  if (!IsKnownHeaderSize(size)) throw Error(kBitmapNotValid);
  if (file.size() < kFileHeaderSize + size) throw Error(kStreamReadError);

  BmpHeader header;
  header.pixel_offset = ReadUint32Le(file, 10);
  header.palette_offset = kFileHeaderSize + size;
  if (size == kCoreHeaderSize) {
    ParseCoreHeader(file, header);
  } else {
    ParseInfoHeader(file, size, header);
  }
  return header;
}

}  // namespace tarvelin
