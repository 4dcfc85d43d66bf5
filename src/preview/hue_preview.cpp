// SPDX-License-Identifier: MIT
#include "preview/hue_preview.h"

#include <utility>

namespace tarvelin {

void HuePreview::Show(std::int32_t n) {
  if (!scene_.ItemLoaded()) return;
  if (!Showing()) {
    // A copy, not a hue change of what was there: the shown image may hold the
    // file as read in Transparent mode or an opacity that the hue change resets.
    shown_before_ = scene_.ItemLayer().Bitmap;
    hue_before_ = scene_.PartialHueNumber();
  }
  scene_.ApplyHueChange(n);
  revision_ = scene_.ShownRevision();
  showing_ = true;
}

void HuePreview::TakeBack() {
  if (Showing()) {
    // The hue change restores the scene's hue choice; the kept copy then restores
    // the picture exactly.
    scene_.ApplyHueChange(hue_before_);
    scene_.ItemLayer().Bitmap = std::move(shown_before_);
  }
  showing_ = false;
  shown_before_ = TBitmap32();
}

}  // namespace tarvelin
