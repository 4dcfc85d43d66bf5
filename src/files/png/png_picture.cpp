// SPDX-License-Identifier: MIT
#include "files/png/png_picture.h"

#include <utility>
#include <vector>

#include "files/png/png_interlace.h"
#include "files/png/png_pixels.h"
#include "files/png/png_unfilter.h"
#include "files/png/png_unfilter_worker.h"

namespace tarvelin {

namespace {

// Goes through the rows of the image data in order: for each, asks before(end),
// end the offset just past the row, and stops when it returns false; then
// unfilters the row unless unfiltered, and calls row_done(row, pass, j).
template <typename Before, typename RowDone>
void ForEachRow(const PngHeader& header, std::uint8_t* data, bool unfiltered, Before before,
                RowDone row_done) {
  const std::size_t stride = header.FilterStride();
  std::uint8_t* next = data;
  for (const PngPass& pass : ImagePasses(header)) {
    const std::size_t row_bytes = header.RowBytes(pass.width);
    const std::uint8_t* previous = nullptr;
    for (int j = 0; j < pass.height; ++j) {
      std::uint8_t* row = next + 1;
      if (!before(static_cast<std::size_t>(row + row_bytes - data))) return;
      if (!unfiltered) UnfilterRow(next[0], row, previous, row_bytes, stride);
      row_done(row, pass, j);
      previous = row;
      next += 1 + row_bytes;
    }
  }
}

void AssembleRows(const PngHeader& header, const PngPixelConverter& converter, std::uint8_t* data,
                  bool unfiltered, TBitmap32& picture) {
  std::vector<TColor32> pass_row;
  ForEachRow(
      header, data, unfiltered, [](std::size_t) { return true; },
      [&](const std::uint8_t* row, const PngPass& pass, int j) {
        const int y = pass.y0 + j * pass.dy;
        if (pass.dx == 1) {
          converter.ConvertRow(row, pass.width, picture.ScanLine(y));
        } else {
          pass_row.resize(pass.width);
          converter.ConvertRow(row, pass.width, pass_row.data());
          TColor32* line = picture.ScanLine(y);
          for (int i = 0; i < pass.width; ++i) line[pass.x0 + i * pass.dx] = pass_row[i];
        }
      });
}

}  // namespace

void UnfilterImageData(const PngHeader& header, std::uint8_t* data,
                       const std::function<bool(std::size_t)>& ready) {
  ForEachRow(header, data, false, ready, [](const std::uint8_t*, const PngPass&, int) {});
}

TBitmap32 AssemblePicture(const PngImageInfo& info, std::span<std::uint8_t> data,
                          PngUnfilterWorker* worker) {
  const PngHeader& header = info.header;
  const PngPixelConverter converter(header, info.colours);
  if (worker != nullptr) worker->Finish();
  TBitmap32 picture(header.width, header.height);
  AssembleRows(header, converter, data.data(), worker != nullptr, picture);
  return picture;
}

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

TBitmap32 AssemblePictureInPlace(const PngImageInfo& info, PngPictureInPlace prepared,
                                 PngUnfilterWorker* worker) {
  const PngPixelConverter converter(info.header, info.colours);
  if (worker != nullptr) worker->Finish();
  AssembleRows(info.header, converter, prepared.data.data(), worker != nullptr, prepared.picture);
  return std::move(prepared.picture);
}

}  // namespace tarvelin
