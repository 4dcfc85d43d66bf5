// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

namespace tarvelin {

// The 64 x 64 application icon, opaque RGB: a tunic on a hanger.
QImage AppIcon();

}  // namespace tarvelin
