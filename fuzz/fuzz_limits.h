// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace tarvelin {

// The most pixels an image the fuzz targets decode may have: 4 Mi (16 MiB of
// bitmap) instead of the program's 256 Mi, so that the time goes into new inputs
// rather than into filling memory.
inline constexpr std::int64_t kFuzzMaxPixels = std::int64_t{1} << 22;

}  // namespace tarvelin
