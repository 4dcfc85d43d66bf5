// SPDX-License-Identifier: MIT
#include "files/body_image.h"

#include <cstddef>
#include <string>

#include "base/byte_order.h"
#include "base/error.h"

namespace tarvelin {

namespace {

constexpr std::size_t kHeaderSize = 8;
constexpr std::size_t kBytesPerPixel = 4;

}  // namespace

TBitmap32 DecodeBodyImage(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kHeaderSize) {
    throw Error("The body image is too short to hold its header");
  }
  const std::int64_t width = ReadUint32Le(bytes, 0);
  const std::int64_t height = ReadUint32Le(bytes, 4);
  // Both fit in 32 bits, so the product cannot overflow 64 bits; the size check
  // comes before it is compared with the buffer so that a huge claim fails as such.
  CheckImageSize(width, height);
  if (static_cast<std::uint64_t>(width * height) * kBytesPerPixel != bytes.size() - kHeaderSize) {
    throw Error("The body image claims " + std::to_string(width) + " x " + std::to_string(height) +
                " pixels but holds " + std::to_string(bytes.size() - kHeaderSize) +
                " bytes of pixels");
  }
  TBitmap32 bitmap(static_cast<int>(width), static_cast<int>(height));
  TColor32* pixel = bitmap.Bits();
  for (std::size_t at = kHeaderSize; at < bytes.size(); at += kBytesPerPixel) {
    *pixel++ = Color32(bytes[at + 2], bytes[at + 1], bytes[at], bytes[at + 3]);
  }
  return bitmap;
}

std::vector<std::uint8_t> EncodeBodyImage(const TBitmap32& bitmap) {
  std::vector<std::uint8_t> out;
  out.reserve(kHeaderSize + bitmap.PixelCount() * kBytesPerPixel);
  AppendUint32Le(out, static_cast<std::uint32_t>(bitmap.Width()));
  AppendUint32Le(out, static_cast<std::uint32_t>(bitmap.Height()));
  for (std::size_t i = 0; i < bitmap.PixelCount(); ++i) {
    const TColor32 c = bitmap.Bits()[i];
    out.insert(out.end(), {BlueOf(c), GreenOf(c), RedOf(c), AlphaOf(c)});
  }
  return out;
}

}  // namespace tarvelin
