// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "files/png/png_chunk_walk.h"
#include "image/bitmap32.h"

namespace tarvelin {

// Builds the picture from the inflated image data, which must be exactly
// ImageDataSize(info.header) bytes: unfilters it in place, row by row, and
// converts each row into the pixels it covers (spread over the image for Adam7
// passes). Raises the invalid palette error for a palette image without "PLTE",
// the unsupported image error for an invalid filter type, and the errors of
// TBitmap32::SetSize.
TBitmap32 AssemblePicture(const PngImageInfo& info, std::span<std::uint8_t> data);

// The rows of AssemblePicture into picture, sized to header, with converter:
// before each row calls ready(end), end the offset just past the row in data,
// and stops where it returns false. Raises the unsupported image error for an
// invalid filter type.
void AssemblePictureRows(const PngHeader& header, const PngPixelConverter& converter,
                         std::uint8_t* data, TBitmap32& picture,
                         const std::function<bool(std::size_t)>& ready);

// A picture whose own buffer has room for the image data, placed so that the
// picture can be built in the same memory; saves a second image-sized buffer.
struct PngPictureInPlace {
  TBitmap32 picture;             // sized to the header, pixels undefined
  std::span<std::uint8_t> data;  // where the inflated image data goes, inside picture's buffer
};

// Prepares a PngPictureInPlace for header. Empty for interlaced images, and for
// 16-bit RGB and RGBA, whose data outgrows the picture by half or more: memory
// the picture would keep for as long as it lives. Raises the errors of
// TBitmap32::WithSpareBytes.
std::optional<PngPictureInPlace> PreparePictureInPlace(const PngHeader& header);

// Builds prepared.picture from the image data inflated into prepared.data, as
// AssemblePicture does, and raises what it raises but for memory.
TBitmap32 AssemblePictureInPlace(const PngImageInfo& info, PngPictureInPlace prepared);

}  // namespace tarvelin
