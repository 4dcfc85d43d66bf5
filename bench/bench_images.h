// SPDX-License-Identifier: MIT
// The image files the benchmarks decode: the layouts item art comes in, of
// content that compresses like real art, made once per run.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tarvelin::bench {

using Bytes = std::vector<std::uint8_t>;

enum class Art {
  kNatural,  // natural content, mostly opaque
  kPhoto,    // natural content with strong noise, opaque
  kFlat,     // flat-colour shapes on a transparent background
  kItem,     // natural content inside an ellipse, transparent around it
};

struct PngLayout {
  int width;
  int height;
  int colour_type;  // PNG_COLOR_TYPE_* of libpng
  int bit_depth;
  bool interlaced;
  Art art = Art::kNatural;
};

// A PNG made by libpng at its default settings.
Bytes EncodePng(const PngLayout& layout);

struct PngCase {
  const char* name;
  PngLayout layout;
};

// The PNG layouts every reader table times: what item art is saved as, large and small.
std::span<const PngCase> DecodePngCases();

struct BmpLayout {
  int bits;                            // 8, 16, 24 or 32
  bool rle = false;                    // RLE8
  std::uint32_t header = 40;           // 40 or 124 (V5)
  std::vector<std::uint32_t> masks{};  // bit fields: red, green, blue, alpha
};

// A 4096 x 4096 bottom-up BMP of natural content.
Bytes EncodeBmp(const BmpLayout& layout);

}  // namespace tarvelin::bench
