// SPDX-License-Identifier: MIT
// Reads PNG bytes back through libpng's simplified interface: the independent
// check of what the PNG writer produced.
#pragma once

#include <png.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "image/bitmap32.h"

namespace tarvelin::testing {

// A PNG as libpng reads it: its pixels as TBitmap32 colours and whether the
// file itself has an alpha channel.
struct LibpngPicture {
  TBitmap32 pixels;
  bool has_alpha;
};

// Nothing when libpng rejects the bytes.
inline std::optional<LibpngPicture> ReadPngWithLibpng(const std::vector<std::uint8_t>& bytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
  const bool has_alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  image.format = PNG_FORMAT_BGRA;  // the byte order of a TBitmap32 pixel
  TBitmap32 pixels(static_cast<int>(image.width), static_cast<int>(image.height));
  if (!png_image_finish_read(&image, nullptr, pixels.Bits(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  return LibpngPicture{std::move(pixels), has_alpha};
}

}  // namespace tarvelin::testing
