// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

namespace tarvelin {

// A standard 24-bit BMP of image: 54-byte header, rows bottom-up, each padded
// to four bytes; alpha is dropped.
std::vector<std::uint8_t> EncodeBmp24(const QImage& image);

// A 32-bit BI_RGB BMP of image, rows bottom-up, whose fourth byte of each
// pixel is its (straight, not premultiplied) alpha.
std::vector<std::uint8_t> EncodeBmp32WithAlpha(const QImage& image);

}  // namespace tarvelin
