// SPDX-License-Identifier: MIT
#include "files/item_reader.h"

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/error.h"
#include "base/file_bytes.h"
#include "files/bmp/bmp_header.h"
#include "files/bmp/bmp_reader.h"
#include "files/file_name.h"
#include "files/png/png_reader.h"
#include "files/reader_messages.h"

namespace tarvelin {

namespace {

// The BMP decision needs this much of every file whose name does not end in ".png".
constexpr std::size_t kProbeSize = 54;
static_assert(kBmpHeadBytes >= kProbeSize);

// The largest PNG that an image within kMaxPixels can need: 16-bit RGBA samples
// stored without compression, with room for chunk framing and ancillary data.
constexpr std::uint64_t kMaxPngFileBytes = 8 * kMaxPixels + (std::uint64_t{64} << 20);

// Both readers refuse what the file's start decides before reading the rest.
TBitmap32 ReadPng(const FileBytes& file) {
  CheckPngStart(file.ReadHead(kPngStartBytes));
  return ReadPngFile(file, kMaxPngFileBytes);
}

TBitmap32 ReadByContent(const std::string& file_name, const std::string& extension) {
  const FileBytes file(file_name);
  const std::vector<std::uint8_t> head = file.ReadHead(kBmpHeadBytes);
  if (head.size() < kProbeSize) throw Error(kStreamReadError);
  if (head[0] == 'B' && head[1] == 'M') return ReadBmpFile(file, head);
  const std::string kind = extension.empty() ? std::string() : extension.substr(1);
  const std::string lower_kind = LowercaseAscii(kind);
  if (lower_kind == "png") return ReadPng(file);
  if (lower_kind == "bmp") throw Error(kBitmapNotValid);
  // Icons, metafiles and TIFF images are not read either.
  throw UnknownPictureExtensionError(kind);
}

}  // namespace

void ReadItemImage(const std::string& file_name, TBitmap32& target) {
  const std::string extension = ExtractFileExt(file_name);
  // Decoded into a temporary so that a failed read leaves target untouched.
  TBitmap32 image =
      extension == ".png" ? ReadPng(FileBytes(file_name)) : ReadByContent(file_name, extension);
  target.TakePixels(std::move(image));
}

}  // namespace tarvelin
