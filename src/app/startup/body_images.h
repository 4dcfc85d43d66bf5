// SPDX-License-Identifier: MIT
#pragma once

#include <array>

#include "image/bitmap32.h"

namespace tarvelin {

// The four body images, 260 x 237, in the order of the background choices:
// man, woman, elf, elf woman.
using TBitmap32List = std::array<TBitmap32, 4>;

// The body images that travel inside the program. Raises Error when one is
// damaged, which only a broken build can cause. Touches nothing of Qt, so it may
// run before the QApplication exists.
TBitmap32List LoadBodyImages();

}  // namespace tarvelin
