// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "colour/colour32.h"
#include "image/pixel_stores.h"

namespace tarvelin {

// Converts count pixels of blue, green and red bytes at source into opaque
// colours at target, written with Stores, reading no byte past the count-th
// pixel. Uses SSSE3 where the processor has it.
template <typename Stores>
void ConvertBgr24Row(const std::uint8_t* source, int count, TColor32* target);

extern template void ConvertBgr24Row<OrdinaryStores>(const std::uint8_t*, int, TColor32*);
extern template void ConvertBgr24Row<StreamingStores>(const std::uint8_t*, int, TColor32*);

}  // namespace tarvelin
