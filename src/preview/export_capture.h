// SPDX-License-Identifier: MIT
#pragma once

#include "image/bitmap32.h"

namespace tarvelin {

// The export: the top-left 260 x 237 pixels of a composed picture, each made
// opaque so that the saved file reads back as an opaque item.
TBitmap32 CaptureExport(const TBitmap32& picture);

}  // namespace tarvelin
