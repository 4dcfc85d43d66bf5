// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "image/bitmap32.h"

namespace tarvelin {

// The file format a picture is written in.
enum class PictureFormat { kBmp, kPng };

// PNG when name ends in ".png" in any case, else BMP.
PictureFormat FormatOfFileName(const std::string& name);

// Writes picture to path with the safe replacement: a 32-bit BMP, or a PNG that
// is RGBA when alpha is set and RGB otherwise. Raises the writers' errors, a
// stream fault naming path (NameStreamFault).
void WritePicture(const TBitmap32& picture, const std::string& path, PictureFormat format,
                  bool alpha);

}  // namespace tarvelin
