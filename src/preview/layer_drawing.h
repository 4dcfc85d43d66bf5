// SPDX-License-Identifier: MIT
#pragma once

#include "image/bitmap32.h"
#include "preview/view_geometry.h"

namespace tarvelin {

// Draws image into rect of picture by its DrawMode: dmBlend weighs each pixel by
// alpha x MasterAlpha / 255 (nothing at MasterAlpha 0); dmTransparent copies every
// pixel that differs from OuterColor. Scales by nearest neighbour when rect is not
// the image's size; only what lies inside picture is drawn, at any offset.
void DrawItemLayer(TBitmap32& picture, const TBitmap32& image, const TRect& rect);

}  // namespace tarvelin
