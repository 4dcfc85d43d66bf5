// SPDX-License-Identifier: MIT
#include "files/png/fast/png_picture_in_place.h"

namespace tarvelin {

std::optional<PngPictureInPlace> PreparePictureInPlace(const PngHeader& header) {
  // Row y of data is its filter byte and then its samples, from offset + y * filtered;
  // its pixels go to y * output .. (y + 1) * output. Converting row y must leave its
  // samples, which unfiltering row y + 1 reads, and everything after them unread, so
  // for every y: (y + 1) * output <= offset + y * filtered + 1. With filtered >= output
  // the first row binds, with filtered < output the last one.
  const std::size_t output = sizeof(TColor32) * header.width;
  const std::size_t filtered = 1 + header.RowBytes(header.width);
  if (header.interlaced || filtered > output + 1) return std::nullopt;
  const std::size_t height = header.height;
  const std::size_t offset =
      output - 1 + (height - 1) * (output > filtered ? output - filtered : 0);
  const std::size_t data_size = height * filtered;
  PngPictureInPlace prepared{
      TBitmap32::WithSpareBytes(header.width, header.height, offset + data_size - height * output),
      {}};
  prepared.data = prepared.picture.Storage().subspan(offset, data_size);
  return prepared;
}

}  // namespace tarvelin
