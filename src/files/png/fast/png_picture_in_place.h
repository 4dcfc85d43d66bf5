// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "files/png/png_header.h"
#include "image/bitmap32.h"

namespace tarvelin {

// A picture whose own buffer has room for the image data, placed so that the
// rows can be built in the same memory (AssemblePictureRows); saves a second
// image-sized buffer.
struct PngPictureInPlace {
  TBitmap32 picture;             // sized to the header, pixels undefined
  std::span<std::uint8_t> data;  // where the inflated image data goes, inside picture's buffer
};

// Prepares a PngPictureInPlace for header. Empty for interlaced images, and for
// 16-bit RGB and RGBA, whose data outgrows the picture by half or more: memory
// the picture would keep for as long as it lives. Raises the errors of
// TBitmap32::WithSpareBytes.
std::optional<PngPictureInPlace> PreparePictureInPlace(const PngHeader& header);

}  // namespace tarvelin
