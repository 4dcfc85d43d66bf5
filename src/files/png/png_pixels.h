// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "colour/colour32.h"
#include "files/png/png_gamma.h"
#include "files/png/png_header.h"

namespace tarvelin {

// The chunks that decide the colours, as the chunk walk found them (the last of
// each kind counts).
struct PngColourChunks {
  std::optional<std::vector<std::uint8_t>> palette;       // "PLTE", 3 bytes a colour
  std::optional<std::vector<std::uint8_t>> transparency;  // "tRNS"
  std::uint32_t gamma = 0;                                // "gAMA"; 0 when absent

  bool operator==(const PngColourChunks&) const = default;
};

// A faster conversion of the leading pixels of a row of count 8-bit RGBA pixels
// without gamma: converts them as PngPixelConverter does, and returns how many.
using PngRgbaRowStep = int (*)(const std::uint8_t* row, int count, TColor32* out);

// Turns unfiltered rows of image data into pixels: 16-bit samples reduced to
// their high byte, low-depth grey scaled to 0..255, the gamma mapping applied,
// transparency mixed with white, and alpha 255 everywhere.
class PngPixelConverter {
 public:
  // rgba_step: where given, converts the leading pixels of 8-bit RGBA rows
  // without gamma. Raises the invalid palette error for a palette image without
  // "PLTE".
  PngPixelConverter(const PngHeader& header, const PngColourChunks& chunks,
                    PngRgbaRowStep rgba_step = nullptr);

  // Converts the first count pixels of row into out.
  void ConvertRow(const std::uint8_t* row, int count, TColor32* out) const;

 private:
  void SetUpLevels(const PngColourChunks& chunks);
  void SetUpPalette(const PngColourChunks& chunks);
  void SetUpColourKey(const PngColourChunks& chunks);

  PngHeader header_;
  PngRgbaRowStep rgba_step_;
  PngGammaTable gamma_;
  bool gamma_is_identity_ = true;
  // The pixel of each sample value or palette index, for grey and palette images.
  std::array<TColor32, 256> levels_{};
  // The colour that "tRNS" makes white in grey and RGB images: full 16-bit
  // samples for 16-bit images, values after the gamma mapping otherwise.
  std::optional<std::array<std::uint16_t, 3>> colour_key_;
};

}  // namespace tarvelin
