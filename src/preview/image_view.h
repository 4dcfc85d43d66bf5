// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <deque>

#include "colour/colour32.h"
#include "image/bitmap32.h"
#include "preview/view_geometry.h"

namespace tarvelin {

// The values of ImageView::Tag: the base bitmap shows the body, or one flat colour.
inline constexpr int kBodyMode = 0;
inline constexpr int kColourMode = 1;

// A layer of a view that draws one bitmap into a rectangle of the view.
struct TBitmapLayer {
  TBitmap32 Bitmap;
  TRect Location;
  bool Visible = true;
};

// What a layered image view holds, without a window: a backdrop colour, a base
// bitmap drawn unscaled at the top-left corner, a mode tag and its layers.
class ImageView {
 public:
  ImageView(int width, int height, TColor32 backdrop)
      : width_(width), height_(height), Color(backdrop) {}

  int Width() const { return width_; }
  int Height() const { return height_; }

  // The base bitmap, owned by the view. SetBitmap copies the pixels and size given.
  TBitmap32& Bitmap() { return bitmap_; }
  const TBitmap32& Bitmap() const { return bitmap_; }
  void SetBitmap(const TBitmap32& bitmap);

  // Layers in creation order; references stay valid as layers are added.
  TBitmapLayer& AddLayer();
  TBitmapLayer& Layer(std::size_t index) { return layers_[index]; }
  const TBitmapLayer& Layer(std::size_t index) const { return layers_[index]; }

  // The picture the view shows, width x height: the backdrop outside the base
  // bitmap, the base bitmap copied unchanged (all four channels), then every
  // visible layer drawn in creation order.
  void Compose(TBitmap32& picture) const;
  // The top-left width x height pixels of that picture (at most the view's
  // size), composed without the rest.
  void ComposeCorner(TBitmap32& picture, int width, int height) const;
  // The picture of Compose without the layers.
  void ComposeBackground(TBitmap32& picture) const;

 private:
  void ComposeBackground(TBitmap32& picture, int width, int height) const;

  int width_;
  int height_;
  TBitmap32 bitmap_;
  std::deque<TBitmapLayer> layers_;

 public:
  TColor32 Color;       // the backdrop
  int Tag = kBodyMode;  // the background mode
};

}  // namespace tarvelin
