// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "colour/colour32.h"
#include "image/bitmap32.h"

namespace tarvelin::testing {

// An opaque pixel of red, green and blue.
constexpr TColor32 Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return Color32(r, g, b, 255);
}

// A width x (pixels / width) bitmap of the given pixels, row by row.
inline TBitmap32 BitmapOf(int width, std::initializer_list<TColor32> pixels) {
  TBitmap32 bitmap(width, static_cast<int>(pixels.size()) / width);
  std::size_t i = 0;
  for (TColor32 p : pixels) bitmap.Bits()[i++] = p;
  return bitmap;
}

inline std::vector<TColor32> PixelsOf(const TBitmap32& bitmap) {
  return std::vector<TColor32>(bitmap.Bits(), bitmap.Bits() + bitmap.PixelCount());
}

// A bitmap filled with c.
inline TBitmap32 Filled(int width, int height, TColor32 c) {
  TBitmap32 bitmap(width, height);
  bitmap.Clear(c);
  return bitmap;
}

}  // namespace tarvelin::testing
