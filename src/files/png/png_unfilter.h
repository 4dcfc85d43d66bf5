// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>

namespace tarvelin {

// Reverses the filter of one row of image data in place. row holds size bytes
// after the filter byte filter; previous is the row above, already unfiltered,
// or null for the first row of a pass; stride is the header's FilterStride().
// Raises the unsupported image error for a filter type above 4.
void UnfilterRow(std::uint8_t filter, std::uint8_t* row, const std::uint8_t* previous,
                 std::size_t size, std::size_t stride);

}  // namespace tarvelin
