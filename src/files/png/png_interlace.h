// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <vector>

#include "files/png/png_header.h"

namespace tarvelin {

// One pass of the image data: the pixels at (x0 + i * dx, y0 + j * dy).
struct PngPass {
  int x0 = 0;
  int y0 = 0;
  int dx = 1;
  int dy = 1;
  int width = 0;
  int height = 0;
};

// The passes that hold pixels, in the order of the data: the seven Adam7 passes
// that are not empty for an interlaced image, the whole image otherwise.
std::vector<PngPass> ImagePasses(const PngHeader& header);

// The exact size of the inflated image data: every row of every pass with its filter byte.
std::size_t ImageDataSize(const PngHeader& header);

}  // namespace tarvelin
