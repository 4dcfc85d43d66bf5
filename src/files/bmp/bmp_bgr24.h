// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "colour/colour32.h"

namespace tarvelin {

// Converts count pixels of blue, green and red bytes at source into opaque
// colours at target, reading no byte past the count-th pixel. Uses SSSE3 where
// the processor has it.
void ConvertBgr24Row(const std::uint8_t* source, int count, TColor32* target);

}  // namespace tarvelin
