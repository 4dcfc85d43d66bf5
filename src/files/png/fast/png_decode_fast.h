// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>

#include "files/byte_source.h"
#include "image/bitmap32.h"

namespace tarvelin {

// The fast way of DecodePng: walks the chunks as the reference does, inflating
// the first run of "IDAT" chunks with ISA-L straight into the picture's own
// memory where the layout allows, and for a large image building the rows on a
// thread of its own as the data is inflated. Gives the picture DecodePngStreaming
// gives for the source's bytes, or nothing: on anything odd, every fault of the
// file or the source, memory or a thread that cannot be had, the reference then
// runs and reports. Raises nothing.
std::optional<TBitmap32> DecodePngFast(ByteSource& source, std::int64_t max_pixels = kMaxPixels);

}  // namespace tarvelin
