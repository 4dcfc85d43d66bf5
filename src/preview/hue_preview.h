// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>

#include "image/bitmap32.h"
#include "preview/item_scene.h"

namespace tarvelin {

// A hue tried on the item for a while and then taken back: the item shown as
// the hue change with "Partial hue" ticked shows it, without the hue choice
// becoming the user's. A change the scene gets by other means meanwhile (a load
// or reload, the draw mode, a hue change of the window) stands: it is never
// taken back; an opacity set meanwhile stays when the picture is taken back.
class HuePreview {
 public:
  // A preview on scene, which must outlive it.
  explicit HuePreview(ItemScene& scene) : scene_(scene) {}

  // Shows hue n on the item through the scene's PreviewHue. The first Show, and
  // the first after the scene changed by other means, keeps the shown image to
  // take back. Does nothing while no item is loaded.
  void Show(std::int32_t n);

  // Whether the scene shows a preview that TakeBack would undo.
  bool Showing() const { return showing_ && scene_.ShownRevision() == revision_; }

  // Ends the preview: if Showing(), the shown image (with its draw mode and
  // opacity, unless the opacity was set meanwhile) becomes again what it was.
  void TakeBack();

 private:
  ItemScene& scene_;
  bool showing_ = false;
  std::uint64_t revision_ = 0;
  TBitmap32 shown_before_;
  std::uint8_t alpha_shown_ = 255;  // the opacity the preview left
};

}  // namespace tarvelin
