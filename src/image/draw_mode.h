// SPDX-License-Identifier: MIT
#pragma once

namespace tarvelin {

// How an image is combined with what lies beneath it. A new bitmap copies
// opaquely; items are drawn blended or transparent.
enum class TDrawMode { dmOpaque, dmBlend, dmTransparent };

}  // namespace tarvelin
