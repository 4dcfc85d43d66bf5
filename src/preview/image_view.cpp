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

void ImageView::ComposeBackground(TBitmap32& picture, int width, int height) const {
  picture.SetSize(width, height);
  picture.Clear(Color);
  picture.Draw(0, 0, bitmap_);
}

void ImageView::ComposeBackground(TBitmap32& picture) const {
  ComposeBackground(picture, width_, height_);
}

void ImageView::ComposeCorner(TBitmap32& picture, int width, int height) const {
  // Each layer is clipped to the picture, so its pixels inside the corner are
  // those of the whole view's picture.
  ComposeBackground(picture, width, height);
  for (const TBitmapLayer& layer : layers_) {
    if (layer.Visible) DrawItemLayer(picture, layer.Bitmap, layer.Location);
  }
}

void ImageView::Compose(TBitmap32& picture) const { ComposeCorner(picture, width_, height_); }

}  // namespace tarvelin
