// SPDX-License-Identifier: MIT
#include "files/png/png_picture.h"

#include <vector>

#include "files/png/png_interlace.h"
#include "files/png/png_pixels.h"
#include "files/png/png_unfilter.h"

namespace tarvelin {

namespace {

// Before each row asks ready(end), end the offset just past the row in data, and
// stops where it returns false.
template <typename Ready>
void AssembleRows(const PngHeader& header, const PngPixelConverter& converter, std::uint8_t* data,
                  TBitmap32& picture, Ready ready) {
  const std::size_t stride = header.FilterStride();
  std::vector<TColor32> pass_row;
  std::uint8_t* next = data;
  for (const PngPass& pass : ImagePasses(header)) {
    const std::size_t row_bytes = header.RowBytes(pass.width);
    // The first row of each pass has no row above it, so filters do not reach back into the pass
    // before.
    const std::uint8_t* previous = nullptr;
    for (int j = 0; j < pass.height; ++j) {
      std::uint8_t* row = next + 1;
      // Asked before even the filter byte is read. With 30 row bytes, the first two rows of the
      // data ask for 31 and 62.
      if (!ready(static_cast<std::size_t>(row + row_bytes - data))) return;
      UnfilterRow(next[0], row, previous, row_bytes, stride);
      const int y = pass.y0 + j * pass.dy;
      // Such a pass covers whole lines (x0 is 0), so its pixels go straight into the picture.
      if (pass.dx == 1) {
        converter.ConvertRow(row, pass.width, picture.ScanLine(y));
      } else {
        // ConvertRow writes adjacent pixels, so a sparse pass is converted aside and then spread:
        // with x0 = 4 and dx = 8, pixel 2 lands in column 20.
        pass_row.resize(pass.width);
        converter.ConvertRow(row, pass.width, pass_row.data());
        TColor32* line = picture.ScanLine(y);
        for (int i = 0; i < pass.width; ++i) line[pass.x0 + i * pass.dx] = pass_row[i];
      }
      previous = row;
      next += 1 + row_bytes;
    }
  }
}

bool Always(std::size_t) { return true; }

}  // namespace

void AssemblePictureRows(const PngHeader& header, const PngPixelConverter& converter,
                         std::uint8_t* data, TBitmap32& picture,
                         const std::function<bool(std::size_t)>& ready) {
  AssembleRows(header, converter, data, picture, ready);
}

TBitmap32 AssemblePicture(const PngImageInfo& info, std::span<std::uint8_t> data) {
  const PngHeader& header = info.header;
  // Built before the picture, so a missing palette raises before the picture's memory is
  // requested.
  const PngPixelConverter converter(header, info.colours);
  TBitmap32 picture(header.width, header.height);
  AssembleRows(header, converter, data.data(), picture, Always);
  return picture;
}

}  // namespace tarvelin
