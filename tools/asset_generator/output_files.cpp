// SPDX-License-Identifier: MIT
#include "asset_generator/output_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "base/error.h"

namespace tarvelin {

namespace {

// Writes results to disk and throws an Error naming the path when a checked step fails. Both
// writers call MakeFolderOf first, which creates missing parent folders and accepts those that
// exist.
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
  // Truncating drops the tail of a longer old file; a count other than size is treated like a
  // failed open.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      file.write(reinterpret_cast<const char*>(bytes.data()), size) != size) {
    throw Error("Cannot write " + path.toStdString());
  }
}

void WritePng(const QString& path, const QImage& image) {
  MakeFolderOf(path);
  if (!image.save(path, "PNG")) throw Error("Cannot write " + path.toStdString());
}

}  // namespace tarvelin
