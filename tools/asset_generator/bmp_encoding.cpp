// SPDX-License-Identifier: MIT
#include "asset_generator/bmp_encoding.h"

#include "base/byte_order.h"

namespace tarvelin {

namespace {

// Serializes a QImage into an uncompressed BMP held in memory. Both public encoders share one
// routine that writes the header fields in file order, little-endian, then the pixels from the
// bottom row up, so the order of the appends is the file layout itself.
void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

std::vector<std::uint8_t> EncodeBmp(const QImage& image, int bytes_per_pixel) {
  // Gives straight alpha and lets each scan line be read as QRgb, whatever format came in.
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  // Rounds up to a multiple of four: 5 pixels of 3 bytes make 15, stored as 16.
  const std::uint32_t row_size = (argb.width() * bytes_per_pixel + 3) / 4 * 4;
  const std::uint32_t pixel_bytes = row_size * argb.height();
  std::vector<std::uint8_t> out;
  out.reserve(54 + pixel_bytes);
  out.push_back('B');
  out.push_back('M');
  // 54 is the 14-byte file header plus the 40-byte info header, and so also the pixel offset
  // below.
  AppendUint32Le(out, 54 + pixel_bytes);
  AppendUint32Le(out, 0);
  AppendUint32Le(out, 54);
  AppendUint32Le(out, 40);
  AppendUint32Le(out, argb.width());
  AppendUint32Le(out, argb.height());  // positive: bottom-up
  Put16(out, 1);
  Put16(out, bytes_per_pixel * 8);
  AppendUint32Le(out, 0);  // BI_RGB
  AppendUint32Le(out, pixel_bytes);
  AppendUint32Le(out, 2835);  // 72 dots per inch
  AppendUint32Le(out, 2835);
  AppendUint32Le(out, 0);
  AppendUint32Le(out, 0);
  for (int y = argb.height() - 1; y >= 0; --y) {
    const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    const std::size_t start = out.size();
    for (int x = 0; x < argb.width(); ++x) {
      out.push_back(static_cast<std::uint8_t>(qBlue(row[x])));
      out.push_back(static_cast<std::uint8_t>(qGreen(row[x])));
      out.push_back(static_cast<std::uint8_t>(qRed(row[x])));
      if (bytes_per_pixel == 4) out.push_back(static_cast<std::uint8_t>(qAlpha(row[x])));
    }
    // Appends the zero padding, one byte in the 5-pixel example and none at 4 bytes per pixel.
    out.resize(start + row_size, 0);
  }
  return out;
}

}  // namespace

std::vector<std::uint8_t> EncodeBmp24(const QImage& image) { return EncodeBmp(image, 3); }

std::vector<std::uint8_t> EncodeBmp32WithAlpha(const QImage& image) { return EncodeBmp(image, 4); }

}  // namespace tarvelin
