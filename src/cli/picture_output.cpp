// SPDX-License-Identifier: MIT
#include "cli/picture_output.h"

#include <algorithm>
#include <cctype>

#include "files/bmp/bmp_writer.h"
#include "files/png/png_writer.h"

namespace tarvelin {

PictureFormat FormatOfFileName(const std::string& name) {
  constexpr std::string_view kPng = ".png";
  if (name.size() < kPng.size()) return PictureFormat::kBmp;
  const bool png =
      std::equal(kPng.begin(), kPng.end(), name.end() - kPng.size(),
                 [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
  return png ? PictureFormat::kPng : PictureFormat::kBmp;
}

void WritePicture(const TBitmap32& picture, const std::string& path, PictureFormat format,
                  bool alpha) {
  if (format == PictureFormat::kPng) {
    WritePngFile(picture, path, alpha ? PngChannels::kRgba : PngChannels::kRgb);
  } else {
    WriteBmp32File(picture, path);
  }
}

}  // namespace tarvelin
