// SPDX-License-Identifier: MIT
#pragma once

#include "image/bitmap32.h"
#include "preview/image_view.h"

namespace tarvelin {

// The export's frame with the item of layer over transparent instead of black:
// where drawing the layer over black would weigh a pixel by w (its alpha x
// MasterAlpha / 255 in Blend mode, 255 for a pixel Transparent mode copies),
// the capture holds that pixel's red, green and blue with alpha w; elsewhere 0.
// Drawn over black, it gives the opaque export's colours. The layer is drawn
// unscaled at its Location's top-left corner, as the item layer always is.
TBitmap32 CaptureExportOverTransparent(const TBitmapLayer& layer);

}  // namespace tarvelin
