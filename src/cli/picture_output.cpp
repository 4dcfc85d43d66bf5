// SPDX-License-Identifier: MIT
#include "cli/picture_output.h"

#include "cli/named_faults.h"
#include "files/bmp/bmp_writer.h"
#include "files/file_name.h"
#include "files/png/png_writer.h"

namespace tarvelin {

// Chooses a picture's format from its file name and writes it with the matching writer, naming the
// path in stream faults.
PictureFormat FormatOfFileName(const std::string& name) {
  return LowercaseAscii(ExtractFileExt(name)) == ".png" ? PictureFormat::kPng : PictureFormat::kBmp;
}

void WritePicture(const TBitmap32& picture, const std::string& path, PictureFormat format,
                  bool alpha) {
  NamingStreamFaults(path, [&] {
    // alpha only matters for a PNG; the BMP writer is not told of it.
    if (format == PictureFormat::kPng) {
      WritePngFile(picture, path, alpha ? PngChannels::kRgba : PngChannels::kRgb);
    } else {
      WriteBmp32File(picture, path);
    }
  });
}

}  // namespace tarvelin
