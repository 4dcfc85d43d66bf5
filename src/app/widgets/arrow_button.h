// SPDX-License-Identifier: MIT
#pragma once

#include <QToolButton>
#include <QWidget>

namespace tarvelin {

// An arrow button that repeats while held and never takes the keyboard focus.
QToolButton* MakeArrowButton(Qt::ArrowType arrow, QWidget* parent);

}  // namespace tarvelin
