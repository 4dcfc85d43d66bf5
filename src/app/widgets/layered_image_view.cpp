// SPDX-License-Identifier: MIT
#include "app/widgets/layered_image_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "app/bitmap_image.h"

namespace tarvelin {

namespace {

// Composes an ImageView model into displayed_ on each paint, draws that, and turns mouse input
// into signals in view pixels. The constructors differ in who owns the model and who supplies the
// compose function; the drawn size comes from the model either way. Flooring, unlike truncation,
// puts x = -0.5 at pixel -1, so a release just outside the left edge is not counted as inside.
QPoint ViewPixel(const QMouseEvent* event) {
  const QPointF at = event->position();
  return {static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y()))};
}

}  // namespace

// own_view_ is declared before view_ and so is initialised first, which the get() call relies on.
LayeredImageView::LayeredImageView(int width, int height, TColor32 backdrop, QWidget* parent)
    : QWidget(parent),
      own_view_(std::make_unique<ImageView>(width, height, backdrop)),
      view_(own_view_.get()),
      compose_([this](TBitmap32& picture) { view_->Compose(picture); }) {
  SetUpSurface();
}

LayeredImageView::LayeredImageView(ImageView& model, std::function<void(TBitmap32&)> compose,
                                   QWidget* parent)
    : QWidget(parent), view_(&model), compose_(std::move(compose)) {
  SetUpSurface();
}

void LayeredImageView::SetUpSurface() {
  // Without tracking, Qt reports moves only while a button is held, and MouseMoved would not
  // follow a hovering pointer.
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void LayeredImageView::paintEvent(QPaintEvent*) {
  compose_(displayed_);
  QPainter painter(this);
  // Logical pixels: on a hi-dpi screen Qt scales the picture with the window.
  painter.drawImage(QRect(0, 0, view_->Width(), view_->Height()), ToOpaqueImage(displayed_));
}

void LayeredImageView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) pressed_ = true;
}

void LayeredImageView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !pressed_) return;
  pressed_ = false;
  if (rect().contains(ViewPixel(event))) emit Clicked();
}

void LayeredImageView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = ViewPixel(event);
  emit MouseMoved(at.x(), at.y());
}

}  // namespace tarvelin
