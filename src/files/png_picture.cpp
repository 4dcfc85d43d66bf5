// SPDX-License-Identifier: MIT
#include "files/png_picture.h"

#include <vector>

#include "files/png_interlace.h"
#include "files/png_pixels.h"
#include "files/png_unfilter.h"

namespace tarvelin {

// Turns inflated PNG data into a picture, pass by pass: each row is unfiltered in place, then
// converted straight into the picture or, when its pixels lie apart, through a scratch row. One
// pointer walks the data, so passes must come in the order they are stored.
TBitmap32 AssemblePicture(const PngImageInfo& info, std::span<std::uint8_t> data) {
  const PngHeader& header = info.header;
  const PngPixelConverter converter(header, info.colours);
  TBitmap32 picture(header.width, header.height);
  const std::size_t stride = header.FilterStride();
  std::vector<TColor32> pass_row;
  std::uint8_t* next = data.data();
  for (const PngPass& pass : ImagePasses(header)) {
    const std::size_t row_bytes = header.RowBytes(pass.width);
    // Filters never reach across passes, so null marks a first row.
    const std::uint8_t* previous = nullptr;
    for (int j = 0; j < pass.height; ++j) {
      std::uint8_t* row = next + 1;
      UnfilterRow(next[0], row, previous, row_bytes, stride);
      const int y = pass.y0 + j * pass.dy;
      if (pass.dx == 1) {
        converter.ConvertRow(row, pass.width, picture.ScanLine(y));
      } else {
        pass_row.resize(pass.width);
        converter.ConvertRow(row, pass.width, pass_row.data());
        TColor32* line = picture.ScanLine(y);
        // With x0 4 and dx 8, pixels 0, 1 and 2 land in columns 4, 12 and 20.
        for (int i = 0; i < pass.width; ++i) line[pass.x0 + i * pass.dx] = pass_row[i];
      }
      previous = row;
      next += 1 + row_bytes;
    }
  }
  return picture;
}

}  // namespace tarvelin
