// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "image/bitmap32.h"

namespace tarvelin {

// The two ways DecodePng can take. They give the same pixels wherever the fast
// one gives any, so tests can hold each to the other.

// The reference: inflates the image data with zlib as the chunks arrive and so
// decides every outcome, every error message included. Raises Error on failure,
// the size error of CheckImageSize for an image beyond max_pixels.
TBitmap32 DecodePngStreaming(std::span<const std::uint8_t> file,
                             std::int64_t max_pixels = kMaxPixels);

// The fast way: walks all chunks first, then inflates the first run of "IDAT"
// chunks in one call into a buffer of the exact size. Empty whenever it cannot
// be sure to agree with DecodePngStreaming, every failure included; raises only
// where the reference raises the same: when the stream holds the whole image data
// but its checksum is wrong or missing, and after a successful inflate (an invalid
// filter type, a missing palette, memory for the picture).
std::optional<TBitmap32> DecodePngInOneCall(std::span<const std::uint8_t> file,
                                            std::int64_t max_pixels = kMaxPixels);

// The fast way for a file whose bytes may be changed: joins the "IDAT" chunks
// inside file itself rather than in a copy, and decides every outcome as the
// reference would, raising what it raises. file is left changed.
TBitmap32 DecodePngInsideFile(std::span<std::uint8_t> file,
                              std::int64_t max_pixels = kMaxPixels);

}  // namespace tarvelin
