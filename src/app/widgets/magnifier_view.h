// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <optional>

#include "image/bitmap32.h"

namespace tarvelin {

// The magnifier's surface. A picture presented is drawn straight onto it and
// kept only as what the surface shows: once the view is hidden, it shows its
// empty background (the window's face colour) until the next picture.
class MagnifierView : public QWidget {
  Q_OBJECT

 public:
  explicit MagnifierView(QWidget* parent);

  // Draws picture at the top-left corner at once. Does nothing while the view
  // is not visible, as drawing on a hidden surface shows nothing.
  void Present(const TBitmap32& picture);

  // What the surface shows now: the last picture presented, or nothing.
  const std::optional<TBitmap32>& Surface() const { return surface_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  std::optional<TBitmap32> surface_;
};

}  // namespace tarvelin
