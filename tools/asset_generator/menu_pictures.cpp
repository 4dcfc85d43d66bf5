// SPDX-License-Identifier: MIT
#include "asset_generator/menu_pictures.h"

#include <map>

namespace tarvelin {

namespace {

// Pixel art at this size is placed by hand: one character per pixel.
const char* const kBox[16] = {
    "................", "................", "................", "................",
    "................", "................", "................", "................",
    ".kkkkkkkkkkkkkk.", ".kwwwwwwwwwwwwk.", ".kwggggggggggdk.", ".kwgsssssssggdk.",
    ".kwgggggggggGdk.", ".kwggggggggggdk.", ".kdddddddddddDk.", ".kkkkkkkkkkkkkk.",
};

const std::map<char, QRgb> kPalette = {
    {'k', qRgb(72, 72, 72)},                              // box outline
    {'w', qRgb(240, 240, 240)},                           // lit top and left edge
    {'g', qRgb(204, 204, 204)},                           // box face
    {'d', qRgb(150, 150, 150)},                           // shaded right and bottom edge
    {'D', qRgb(120, 120, 120)}, {'s', qRgb(40, 40, 40)},  // slot
    {'G', qRgb(0, 210, 40)},                              // light
};

struct ArrowColours {
  QRgb outline;
  QRgb lit;
  QRgb shade;
};

// An arrow five pixels wide at the shaft and nine at the head, centred on
// column 7; tip_row is its point, shaft_end the far end of its shaft.
void DrawArrow(QImage& image, int tip_row, int shaft_end, const ArrowColours& c) {
  const int step = shaft_end > tip_row ? 1 : -1;
  const auto put = [&](int x, int y, QRgb colour) { image.setPixel(x, y, colour); };
  for (int k = 0; k <= 4; ++k) {
    const int y = tip_row + step * k;
    for (int x = 7 - k; x <= 7 + k; ++x) {
      const bool edge = x == 7 - k || x == 7 + k || k == 4;
      put(x, y, edge ? c.outline : (x < 7 ? c.lit : c.shade));
    }
  }
  for (int y = tip_row + step * 4; y != shaft_end + step; y += step) {
    for (int x = 5; x <= 9; ++x) {
      const bool edge = x == 5 || x == 9 || y == shaft_end;
      put(x, y, edge ? c.outline : (x < 7 ? c.lit : c.shade));
    }
  }
  // The head's back edge is open where the shaft joins it.
  for (int x = 6; x <= 8; ++x) put(x, tip_row + step * 4, x < 7 ? c.lit : c.shade);
}

QImage Box() {
  QImage image(16, 16, QImage::Format_RGB32);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      const auto it = kPalette.find(kBox[y][x]);
      image.setPixel(x, y, it == kPalette.end() ? qRgb(255, 255, 255) : it->second);
    }
  }
  return image;
}

}  // namespace

QImage OpenPicture() {
  QImage image = Box();
  DrawArrow(image, 0, 9, {qRgb(176, 96, 0), qRgb(255, 214, 40), qRgb(245, 150, 20)});
  return image;
}

QImage SavePicture() {
  QImage image = Box();
  DrawArrow(image, 10, 0, {qRgb(0, 100, 20), qRgb(90, 220, 90), qRgb(20, 165, 50)});
  return image;
}

}  // namespace tarvelin
