// SPDX-License-Identifier: MIT
#include "bench_images.h"

#include <png.h>

#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <tuple>

namespace tarvelin::bench {

namespace {

using Rgba = std::array<std::uint8_t, 4>;

// Smooth gradients and waves with some noise: compresses like drawn or
// photographed art, neither flat nor random; the more noise, the more like a photo.
Rgba NaturalPixel(int x, int y, int noise, std::uint32_t& random) {
  Rgba pixel;
  // The art's shape depends on position alone; the noise comes from random, which advances once
  // per channel. A pixel's value therefore depends on how many were drawn before it.
  const double vertical = std::cos(y * 0.007);
  for (int c = 0; c < 4; ++c) {
    const double wave = std::sin(x * (0.011 + 0.004 * c)) * vertical;
    const double ramp = (x + y * (c + 1)) % 1024 / 4.0;
    // A xorshift step maps zero to zero, so the seed must not be zero or the noise would stop
    // varying.
    random ^= random << 13;
    random ^= random >> 17;
    random ^= random << 5;
    // The remainder is made an int before noise is subtracted, giving -noise to noise: with noise
    // 3, % 7 yields 0 to 6, then -3 to 3. Before noise the sum lies between 4 and 251, so the
    // clamp matters for the photo's noise of 40.
    const int v = static_cast<int>(64 + ramp / 2 + 60 * wave) +
                  static_cast<int>(random % (2 * noise + 1)) - noise;
    pixel[c] = static_cast<std::uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
  }
  return pixel;
}

Rgba ArtPixel(Art art, int x, int y, int width, int height, std::uint32_t& random) {
  if (art == Art::kFlat) {
    // Tiles are 256 pixels wide, and neighbours differ in colour: one step right adds 1, one step
    // down adds 3, modulo 5. At x 300, y 600 the cell is (1 + 3 * 2) % 5 = 2.
    const int cell = (x / 256 + 3 * (y / 256)) % 5;
    // Offsets from the tile's centre; a disc of radius 100 is opaque. At x 300, y 600 they are -84
    // and -40, and 7056 + 1600 is below 10000, so the pixel is inside.
    const int dx = x % 256 - 128;
    const int dy = y % 256 - 128;
    if (dx * dx + dy * dy >= 100 * 100) return {0, 0, 0, 0};
    static constexpr std::uint8_t kColours[5][3] = {
        {200, 40, 40}, {40, 160, 60}, {30, 60, 200}, {230, 210, 90}, {90, 60, 30}};
    return {kColours[cell][0], kColours[cell][1], kColours[cell][2], 255};
  }
  // Drawn before the ellipse test, so transparent pixels advance random too.
  Rgba pixel = NaturalPixel(x, y, art == Art::kPhoto ? 40 : 3, random);
  if (art == Art::kItem) {
    const double ex = (x - width / 2.0) / (width / 2.0);
    const double ey = (y - height / 2.0) / (height / 2.0);
    if (ex * ex + ey * ey > 0.8) return {0, 0, 0, 0};
    pixel[3] = 255;
  } else if (art == Art::kPhoto) {
    pixel[3] = 255;
  } else {
    // Alpha from 40 to 200 stays translucent; both extremes become opaque, the low one included.
    pixel[3] = static_cast<std::uint8_t>(pixel[3] > 200 || pixel[3] < 40 ? 255 : pixel[3]);
  }
  return pixel;
}

// The pixels of art at a size, row by row; made once for all the files that show it.
const std::vector<Rgba>& ArtImage(Art art, int width, int height) {
  // References to map elements survive later insertions, so an image returned earlier stays valid
  // when another size is made.
  static std::map<std::tuple<Art, int, int>, std::vector<Rgba>> made;
  std::vector<Rgba>& image = made[{art, width, height}];
  if (image.empty()) {
    // The fixed seed and the row-by-row order give the same pixels on every run.
    std::uint32_t random = 7;
    image.reserve(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) image.push_back(ArtPixel(art, x, y, width, height, random));
    }
  }
  return image;
}

void AppendToBytes(png_structp png, png_bytep data, png_size_t size) {
  auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + size);
}

// With a null flush function libpng would use its stdio default, which takes the io pointer for a
// FILE.
void FlushNothing(png_structp) {}

void PutLe(Bytes& bytes, std::size_t at, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

}  // namespace

Bytes EncodePng(const PngLayout& layout) {
  const int channels = layout.colour_type == PNG_COLOR_TYPE_RGB_ALPHA ? 4
                       : layout.colour_type == PNG_COLOR_TYPE_RGB     ? 3
                                                                      : 1;
  const int sample_bytes = layout.bit_depth / 8;
  const std::vector<Rgba>& art = ArtImage(layout.art, layout.width, layout.height);
  std::vector<Bytes> rows(layout.height, Bytes(layout.width * channels * sample_bytes));
  for (int y = 0; y < layout.height; ++y) {
    for (int x = 0; x < layout.width; ++x) {
      const Rgba& rgba = art[static_cast<std::size_t>(y) * layout.width + x];
      for (int c = 0; c < channels; ++c) {
        std::uint8_t v = rgba[c];
        // The top five bits come from the art, the low three from the 64-pixel tile: 0xB7 at x
        // 130, y 70 gives 0xB0 | 3 = 0xB3.
        if (layout.colour_type == PNG_COLOR_TYPE_PALETTE)
          v = static_cast<std::uint8_t>((v & 0xF8) | (x / 64 + y / 64) % 8);
        // A 16-bit sample repeats its byte, 0xAB becoming 0xABAB, so byte order makes no
        // difference.
        for (int b = 0; b < sample_bytes; ++b) rows[y][(x * channels + c) * sample_bytes + b] = v;
      }
    }
  }
  Bytes out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(png, &out, AppendToBytes, FlushNothing);
  png_set_IHDR(png, info, layout.width, layout.height, layout.bit_depth, layout.colour_type,
               layout.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // The palette must be set before png_write_info, which writes the chunks that precede the image
  // data.
  if (layout.colour_type == PNG_COLOR_TYPE_PALETTE) {
    png_color palette[256];
    for (int i = 0; i < 256; ++i) {
      palette[i] = {static_cast<png_byte>(i), static_cast<png_byte>(255 - i),
                    static_cast<png_byte>(i * 3)};
    }
    png_set_PLTE(png, info, palette, 256);
  }
  png_write_info(png, info);
  std::vector<png_bytep> pointers;
  for (Bytes& row : rows) pointers.push_back(row.data());
  // Takes the whole image at once and makes the Adam7 passes itself when the layout is interlaced.
  png_write_image(png, pointers.data());
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return out;
}

Bytes EncodeBmp(const BmpLayout& layout) {
  constexpr int kSide = 4096;
  const std::vector<Rgba>& art = ArtImage(Art::kNatural, kSide, kSide);
  // BMP rows are padded to a multiple of four bytes.
  const int row_bytes = (kSide * layout.bits + 31) / 32 * 4;
  Bytes pixels;
  for (int y = 0; y < kSide; ++y) {
    Bytes row(row_bytes, 0);
    for (int x = 0; x < kSide; ++x) {
      const auto [r, g, b, a] = art[static_cast<std::size_t>(y) * kSide + x];
      if (layout.bits == 8) {
        // Rounding to 16 grey levels, 183 becoming 176, creates equal neighbours for RLE8 to join.
        row[x] = static_cast<std::uint8_t>(r / 16 * 16);
      } else if (layout.bits == 16) {
        PutLe(row, 2 * x, (r >> 3) << 11 | (g >> 2) << 5 | b >> 3, 2);
      } else if (layout.bits == 24) {
        row[3 * x] = b;
        row[3 * x + 1] = g;
        row[3 * x + 2] = r;
      } else {
        PutLe(row, 4 * x, 0xFF000000u | r << 16 | g << 8 | b, 4);
      }
    }
    if (!layout.rle) {
      pixels.insert(pixels.end(), row.begin(), row.end());
      continue;
    }
    // Each run is a count byte and a value, hence the limit of 255: 300 equal pixels become runs
    // of 255 and 45. The pair 0, 0 ends a row and 0, 1 the bitmap.
    for (int x = 0; x < kSide;) {
      int run = 1;
      while (x + run < kSide && run < 255 && row[x + run] == row[x]) ++run;
      pixels.insert(pixels.end(), {static_cast<std::uint8_t>(run), row[x]});
      x += run;
    }
    pixels.insert(pixels.end(), {0, 0});
  }
  if (layout.rle) pixels.insert(pixels.end(), {0, 1});
  const std::uint32_t palette_bytes = layout.bits == 8 ? 1024 : 0;
  // Masks follow a 40-byte header; a V5 header holds them.
  const std::uint32_t mask_bytes = layout.header == 40 ? 4 * layout.masks.size() : 0;
  // For 16-bit with three masks this is 14 + 40 + 12 + 0 = 66; for 8-bit, 14 + 40 + 0 + 1024 =
  // 1078.
  const std::uint32_t offset = 14 + layout.header + mask_bytes + palette_bytes;
  Bytes file(offset);
  file[0] = 'B';
  file[1] = 'M';
  PutLe(file, 2, static_cast<std::uint32_t>(offset + pixels.size()), 4);
  PutLe(file, 10, offset, 4);
  PutLe(file, 14, layout.header, 4);
  PutLe(file, 18, kSide, 4);
  PutLe(file, 22, kSide, 4);
  PutLe(file, 26, 1, 2);
  PutLe(file, 28, layout.bits, 2);
  // Compression is 1 for RLE8, 3 for bit fields and 0 for plain rows.
  PutLe(file, 30, layout.rle ? 1 : layout.masks.empty() ? 0 : 3, 4);
  PutLe(file, 34, static_cast<std::uint32_t>(pixels.size()), 4);
  // Byte 54 suits both headers: it is just past a 40-byte one and at the mask fields inside a V5
  // one.
  for (std::size_t i = 0; i < layout.masks.size(); ++i) PutLe(file, 54 + 4 * i, layout.masks[i], 4);
  for (std::uint32_t i = 0; i < palette_bytes / 4; ++i) {
    // Entry i is the grey i, i, i with a zero fourth byte, so a pixel's index equals its
    // brightness.
    PutLe(file, offset - palette_bytes + 4 * i, 0x010101u * i, 4);
  }
  file.insert(file.end(), pixels.begin(), pixels.end());
  return file;
}

std::span<const PngCase> DecodePngCases() {
  static constexpr PngCase kCases[] = {
      {"rgba 4096", {4096, 4096, PNG_COLOR_TYPE_RGB_ALPHA, 8, false}},
      {"rgb 4096", {4096, 4096, PNG_COLOR_TYPE_RGB, 8, false}},
      {"palette 4096", {4096, 4096, PNG_COLOR_TYPE_PALETTE, 8, false}},
      {"rgba 16-bit 2048", {2048, 2048, PNG_COLOR_TYPE_RGB_ALPHA, 16, false}},
      {"rgba interlaced 2048", {2048, 2048, PNG_COLOR_TYPE_RGB_ALPHA, 8, true}},
      {"rgb photo 2048", {2048, 2048, PNG_COLOR_TYPE_RGB, 8, false, Art::kPhoto}},
      {"rgba flat art 4096", {4096, 4096, PNG_COLOR_TYPE_RGB_ALPHA, 8, false, Art::kFlat}},
      {"rgba item 260x237", {260, 237, PNG_COLOR_TYPE_RGB_ALPHA, 8, false, Art::kItem}},
  };
  // The span points into the static array, so it stays valid after the return.
  return kCases;
}

}  // namespace tarvelin::bench
