// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

#include "asset_generator/figure_parts.h"

namespace tarvelin {

// The width and height of a body image, and the box its figure keeps to.
inline constexpr int kBodyWidth = 260;
inline constexpr int kBodyHeight = 237;
inline constexpr QRect kFigureBox(QPoint(41, 54), QPoint(138, 221));

// Renders the figure at four times the frame's resolution, shades it lit from
// the upper left and averages it down to an opaque grey 260 x 237 picture on black.
QImage RenderBody(const FigureParts& parts);

}  // namespace tarvelin
