// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

namespace tarvelin {

// Writes bytes to path, creating its folder; raises Error when it cannot.
void WriteFileBytes(const QString& path, const std::vector<std::uint8_t>& bytes);

// Saves image as a PNG at path, creating its folder; raises Error when it cannot.
void WritePng(const QString& path, const QImage& image);

// Saves image (at most 256 × 256) as a Windows icon file holding it as one PNG,
// the form Windows reads icons in; raises Error when it cannot.
void WriteIco(const QString& path, const QImage& image);

}  // namespace tarvelin
