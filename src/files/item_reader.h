// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "image/bitmap32.h"

namespace tarvelin {

// Reads a BMP or PNG item file into target, replacing its size and pixels and
// keeping its drawing properties. The reader is chosen by the exact extension
// ".png", then by a "BM" start, then by the extension ignoring case. Raises
// Error with the user-visible message on failure; target is then unchanged.
void ReadItemImage(const std::string& file_name, TBitmap32& target);

}  // namespace tarvelin
