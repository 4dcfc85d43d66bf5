// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

namespace tarvelin {

// The 16 x 16 menu pictures on white: a light grey box seen from the front,
// with a dark slot and a small green light, and an arrow up out of it (open)
// or down into it (save).
QImage OpenPicture();
QImage SavePicture();

}  // namespace tarvelin
