// SPDX-License-Identifier: MIT
#include "app/widgets/arrow_button.h"

namespace tarvelin {

// Sets up a tool button whose auto-repeat emits clicked again and again, so one connected slot
// serves both single clicks and holding.
QToolButton* MakeArrowButton(Qt::ArrowType arrow, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setArrowType(arrow);
  button->setAutoRepeat(true);
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

}  // namespace tarvelin
