// SPDX-License-Identifier: MIT
#include "app/widgets/framed_group_box.h"

#include <QStyleOptionGroupBox>
#include <QStylePainter>

namespace tarvelin {

void FramedGroupBox::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionGroupBox option;
  initStyleOption(&option);
  // The style would put its frame below the caption, under the controls.
  option.subControls = QStyle::SC_GroupBoxLabel;
  painter.drawComplexControl(QStyle::CC_GroupBox, option);
  painter.setPen(palette().color(QPalette::Mid));
  // A 1-pixel outline of a rectangle covers its width and height plus one.
  painter.drawRect(childrenRect().adjusted(-1, -1, 0, 0));
}

}  // namespace tarvelin
