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
  }
  scene_.PreviewHue(n);
  revision_ = scene_.ShownRevision();
  alpha_shown_ = scene_.ItemLayer().Bitmap.MasterAlpha;
  showing_ = true;
}

void HuePreview::TakeBack() {
  if (Showing()) {
    // The opacity slider may have moved meanwhile: that stands.
    const std::uint8_t alpha = scene_.ItemLayer().Bitmap.MasterAlpha;
    if (alpha != alpha_shown_) shown_before_.MasterAlpha = alpha;
    scene_.RestoreShownImage(std::move(shown_before_));
  }
  showing_ = false;
  shown_before_ = TBitmap32();
}

}  // namespace tarvelin
