// SPDX-License-Identifier: MIT
#include "preview/export_capture.h"

#include "preview/view_geometry.h"

namespace tarvelin {

// Draws onto a frame cleared to opaque black, so whatever a smaller picture leaves uncovered is
// black.
TBitmap32 CaptureExport(const TBitmap32& picture) {
  TBitmap32 capture(kBodyWidth, kBodyHeight);
  capture.Clear(kOpaqueBlack);
  capture.Draw(0, 0, picture);
  MakeOpaque(capture);
  return capture;
}

}  // namespace tarvelin
