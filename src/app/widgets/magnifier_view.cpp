// SPDX-License-Identifier: MIT
#include "app/widgets/magnifier_view.h"

#include <QPainter>

#include "app/bitmap_image.h"

namespace tarvelin {

// Holds the last picture presented and paints from it, so later repaints need no new call to
// Present. Hiding the view drops the picture.
MagnifierView::MagnifierView(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void MagnifierView::Present(const TBitmap32& picture) {
  if (!isVisible()) return;
  surface_ = picture;
  repaint();
}

void MagnifierView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // With WA_OpaquePaintEvent Qt does not erase first, so the area a smaller picture leaves free
  // must be filled here.
  painter.fillRect(rect(), palette().window());
  if (surface_) {
    painter.drawImage(QRect(0, 0, surface_->Width(), surface_->Height()), ToOpaqueImage(*surface_));
  }
}

void MagnifierView::hideEvent(QHideEvent*) { surface_.reset(); }

}  // namespace tarvelin
