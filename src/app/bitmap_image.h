// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QImage>

#include "colour/colour32.h"
#include "image/bitmap32.h"

namespace tarvelin {

// The picture as Qt paints it: red, green and blue as they are, alpha ignored,
// since the views show their pictures without it.
QImage ToOpaqueImage(const TBitmap32& picture);

// The colour as an opaque pixel.
TColor32 ToColor32(const QColor& colour);

}  // namespace tarvelin
