// SPDX-License-Identifier: MIT
#include "asset_generator/output_files.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "base/error.h"

namespace tarvelin {

namespace {

// Puts the lowest byte first whatever the machine's own order, by shifting eight bits further each
// round: value 22 with size 4 appends 22, 0, 0, 0. Bits above size bytes are dropped, and size
// must not exceed 4, the width of value.
void AppendLittleEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void MakeFolderOf(const QString& path) {
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
    throw Error("Cannot create the folder of " + path.toStdString());
  }
}

}  // namespace

void WriteFileBytes(const QString& path, const std::vector<std::uint8_t>& bytes) {
  MakeFolderOf(path);
  QFile file(path);
  const auto size = static_cast<qint64>(bytes.size());
  // A write that takes fewer bytes than size counts as a failure too.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      file.write(reinterpret_cast<const char*>(bytes.data()), size) != size) {
    throw Error("Cannot write " + path.toStdString());
  }
}

void WritePng(const QString& path, const QImage& image) {
  MakeFolderOf(path);
  if (!image.save(path, "PNG")) throw Error("Cannot write " + path.toStdString());
}

void WriteIco(const QString& path, const QImage& image) {
  QByteArray png;
  QBuffer buffer(&png);
  // The PNG is encoded in memory first because its size has to stand in the entry ahead of it; a
  // failed encoding also throws before path is touched.
  if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
    throw Error("Cannot encode the icon for " + path.toStdString());
  }
  // The file's header (reserved, type 1: icon, one image), the image's entry
  // (width and height, 0 meaning 256; no palette; one plane of 32 bits; the
  // PNG's size and where it starts), then the PNG.
  std::vector<std::uint8_t> bytes;
  AppendLittleEndian(bytes, 0, 2);
  AppendLittleEndian(bytes, 1, 2);
  AppendLittleEndian(bytes, 1, 2);
  // 256 wraps to 0 and 48 stays 48, but 300 would be stored as 44, so callers must keep to the
  // limit.
  AppendLittleEndian(bytes, static_cast<std::uint32_t>(image.width() % 256), 1);
  AppendLittleEndian(bytes, static_cast<std::uint32_t>(image.height() % 256), 1);
  AppendLittleEndian(bytes, 0, 2);
  AppendLittleEndian(bytes, 1, 2);
  AppendLittleEndian(bytes, 32, 2);
  AppendLittleEndian(bytes, static_cast<std::uint32_t>(png.size()), 4);
  // The PNG starts after 6 bytes of header and 16 of entry; adding a second image would move it.
  AppendLittleEndian(bytes, 22, 4);
  bytes.insert(bytes.end(), png.begin(), png.end());
  WriteFileBytes(path, bytes);
}

}  // namespace tarvelin
