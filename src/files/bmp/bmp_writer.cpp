// SPDX-License-Identifier: MIT
#include "files/bmp/bmp_writer.h"

#include <array>
#include <bit>
#include <cstring>

#include "base/byte_order.h"
#include "base/safe_file_writer.h"

namespace tarvelin {

namespace {

constexpr std::uint32_t kHeaderSize = 54;
constexpr std::uint32_t kInfoHeaderSize = 40;

// The pixels of a bitmap in memory are already the body of the file: blue,
// green, red, alpha, rows top first.
static_assert(std::endian::native == std::endian::little,
              "the BMP writer hands the bitmap's own memory to the file");

std::array<std::uint8_t, kHeaderSize> Bmp32Header(const TBitmap32& bitmap) {
  const std::uint32_t image_size = static_cast<std::uint32_t>(bitmap.PixelCount() * 4);
  std::array<std::uint8_t, kHeaderSize> header{};
  std::uint8_t* h = header.data();
  h[0] = 'B';
  h[1] = 'M';
  PutUint32Le(h + 2, kHeaderSize + image_size);
  PutUint32Le(h + 10, kHeaderSize);
  PutUint32Le(h + 14, kInfoHeaderSize);
  PutUint32Le(h + 18, static_cast<std::uint32_t>(bitmap.Width()));
  // A negative height stores the rows top row first, the bitmap's own order.
  PutUint32Le(h + 22, static_cast<std::uint32_t>(-static_cast<std::int64_t>(bitmap.Height())));
  PutUint16Le(h + 26, 1);
  PutUint16Le(h + 28, 32);
  PutUint32Le(h + 34, image_size);
  return header;
}

BytePiece PixelBytes(const TBitmap32& bitmap) {
  return {reinterpret_cast<const std::uint8_t*>(bitmap.Bits()), bitmap.PixelCount() * 4};
}

}  // namespace

std::vector<std::uint8_t> EncodeBmp32(const TBitmap32& bitmap) {
  const auto header = Bmp32Header(bitmap);
  const BytePiece pixels = PixelBytes(bitmap);
  std::vector<std::uint8_t> out(header.size() + pixels.size());
  std::memcpy(out.data(), header.data(), header.size());
  if (!pixels.empty()) std::memcpy(out.data() + header.size(), pixels.data(), pixels.size());
  return out;
}

void WriteBmp32File(const TBitmap32& bitmap, const std::string& path) {
  const auto header = Bmp32Header(bitmap);
  const BytePiece pieces[] = {header, PixelBytes(bitmap)};
  WriteFileSafely(path, pieces);
}

}  // namespace tarvelin
