// SPDX-License-Identifier: MIT
#pragma once

#include <QPainterPath>
#include <vector>

#include "asset_generator/body_shape.h"

namespace tarvelin {

// A solid piece of the figure: its outline, how round it is (the depth, in frame
// pixels, at which its surface stops curving away from the contour), where its
// surface starts (raised for hair lying on the head, lowered for hair behind the
// body) and its albedo.
struct Solid {
  QPainterPath outline;
  double roundness = 4;
  double base = 0;
  double albedo = 0.8;
};

// A soft raise or dip of the surface (a muscle, a collarbone, an eye socket):
// the path filled, or stroked when width > 0, by height frame pixels, softened
// by a blur of softness frame pixels.
struct Relief {
  QPainterPath path;
  double width = 0;
  double height = 0;
  double softness = 1;
};

// Paint on the surface (eyes, brows, the lines of the underwear): the path
// filled, or stroked when width > 0, with the albedo tone at the given opacity.
struct Mark {
  QPainterPath path;
  double width = 0;
  double tone = 0;
  double opacity = 1;
};

// Everything drawn for one figure, in body-frame pixels, in drawing order.
struct FigureParts {
  std::vector<Solid> solids;
  std::vector<Relief> relief;
  std::vector<Mark> marks;
};

FigureParts BuildFigureParts(const BodyShape& shape);

}  // namespace tarvelin
