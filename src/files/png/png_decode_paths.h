// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "files/byte_source.h"
#include "image/bitmap32.h"

namespace tarvelin {

// The two ways DecodePng can take. They give the same pixels wherever the fast
// one gives any, so tests can hold each to the other.

// The reference: inflates the image data with zlib as the chunks arrive and so
// decides every outcome, every error message included. Raises Error on failure,
// the size error of CheckImageSize for an image beyond max_pixels.
TBitmap32 DecodePngStreaming(std::span<const std::uint8_t> file,
                             std::int64_t max_pixels = kMaxPixels);

// The fast way: walks the chunks as the reference does, inflating the first run
// of "IDAT" chunks as it arrives with ISA-L (PngFastInflater) straight into the picture's own
// memory where the layout allows, and converts the rows in place. Empty whenever it cannot be sure
// to agree with DecodePngStreaming, every failure of the source included; raises only where the
// reference raises the same: when the stream holds the whole image data but its
// checksum is wrong or missing, and after a successful inflate (an invalid filter
// type, a missing palette, memory for the picture).
std::optional<TBitmap32> DecodePngFast(ByteSource& source, std::int64_t max_pixels = kMaxPixels);

}  // namespace tarvelin
