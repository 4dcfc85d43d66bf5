// SPDX-License-Identifier: MIT
#include "files/png/png_interlace.h"

namespace tarvelin {

namespace {

// Works out which pixels each pass of the image data holds and, from the rows of those passes, the
// size of the whole data.
struct Adam7Step {
  int x0, y0, dx, dy;
};

constexpr Adam7Step kAdam7[7] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                 {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};

int PassSide(int size, int start, int step) {
  // Counts the positions start, start + step and so on below size: size 10, start 4, step 8 gives
  // 13 / 8 = 1.
  return size > start ? (size - start + step - 1) / step : 0;
}

}  // namespace

std::vector<PngPass> ImagePasses(const PngHeader& header) {
  if (!header.interlaced) return {PngPass{0, 0, 1, 1, header.width, header.height}};
  std::vector<PngPass> passes;
  for (const Adam7Step& step : kAdam7) {
    const PngPass pass{step.x0,
                       step.y0,
                       step.dx,
                       step.dy,
                       PassSide(header.width, step.x0, step.dx),
                       PassSide(header.height, step.y0, step.dy)};
    // A pass without pixels has no filter bytes in the data either, so keeping it with rows of
    // width 0 would make ImageDataSize too large.
    if (pass.width > 0 && pass.height > 0) passes.push_back(pass);
  }
  return passes;
}

std::size_t ImageDataSize(const PngHeader& header) {
  std::size_t size = 0;
  for (const PngPass& pass : ImagePasses(header)) {
    size += static_cast<std::size_t>(pass.height) * (1 + header.RowBytes(pass.width));
  }
  return size;
}

}  // namespace tarvelin
