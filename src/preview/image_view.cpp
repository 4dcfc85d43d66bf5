// SPDX-License-Identifier: MIT
#include "preview/image_view.h"

#include "preview/layer_drawing.h"

namespace tarvelin {

void ImageView::SetBitmap(const TBitmap32& bitmap) {
  // TakePixels takes over the buffer it is given, so the caller's const bitmap is copied first.
  TBitmap32 copy(bitmap);
  bitmap_.TakePixels(std::move(copy));
}

// Growing a deque at its end moves no element, so ItemScene's layer pointers stay valid.
TBitmapLayer& ImageView::AddLayer() { return layers_.emplace_back(); }

void ImageView::ComposeBackground(TBitmap32& picture) const {
  picture.SetSize(width_, height_);
  // Must precede Draw, which it would otherwise wipe out.
  picture.Clear(Color);
  picture.Draw(0, 0, bitmap_);
}

void ImageView::Compose(TBitmap32& picture) const {
  ComposeBackground(picture);
  for (const TBitmapLayer& layer : layers_) {
    if (layer.Visible) DrawItemLayer(picture, layer.Bitmap, layer.Location);
  }
}

}  // namespace tarvelin
