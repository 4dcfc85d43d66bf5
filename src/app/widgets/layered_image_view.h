// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <utility>

#include "colour/colour32.h"
#include "image/bitmap32.h"
#include "preview/image_view.h"

namespace tarvelin {

// A layered image view on screen: an ImageView model (backdrop, base bitmap,
// Tag, layers) shown one image pixel per logical pixel, its own or one that
// lives elsewhere and is composed by its owner.
//
// A change to the model shows at the next paint, not at once: call Changed()
// after changing it, and the picture composed by that paint becomes the
// displayed picture, which is what the magnifier reads.
class LayeredImageView : public QWidget {
  Q_OBJECT

 public:
  // A view of width x height pixels with its own model: the given backdrop and
  // an empty base bitmap.
  LayeredImageView(int width, int height, TColor32 backdrop, QWidget* parent);
  // A view of model, which outlives it; each paint shows what compose makes.
  LayeredImageView(ImageView& model, std::function<void(TBitmap32&)> compose, QWidget* parent);

  ImageView& View() { return *view_; }
  const ImageView& View() const { return *view_; }

  // Schedules a repaint for a change to the model.
  void Changed() { update(); }

  // Makes compose what each paint shows from now on, and returns the one it
  // replaces, for a feature that draws over the model for a while.
  std::function<void(TBitmap32&)> SetCompose(std::function<void(TBitmap32&)> compose) {
    std::swap(compose_, compose);
    return compose;
  }

  // The picture of the last paint; empty before the first.
  const TBitmap32& DisplayedPicture() const { return displayed_; }

 signals:
  // A left button pressed and released over the view.
  void Clicked();
  // The pointer moved, in view pixels. While the left button pressed over the
  // view is held, moves outside it are reported too.
  void MouseMoved(int x, int y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void SetUpSurface();

  std::unique_ptr<ImageView> own_view_;
  ImageView* view_;
  std::function<void(TBitmap32&)> compose_;
  TBitmap32 displayed_;
  bool pressed_ = false;
};

}  // namespace tarvelin
