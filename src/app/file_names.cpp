// SPDX-License-Identifier: MIT
#include "app/file_names.h"

#include <QDir>
#include <QFile>

#include "files/file_name.h"

namespace tarvelin {

// Converts file names between Qt's strings and the core's bytes with QFile's encodeName and
// decodeName; the helpers for folders and new extensions cut the core's name first and convert the
// result for Qt last.
std::string CoreFileName(const QString& name) {
  return QFile::encodeName(QDir::toNativeSeparators(name)).toStdString();
}

QString QtFileName(const std::string& name) { return QFile::decodeName(name.c_str()); }

QString ShownFileName(const QString& name) { return QDir::toNativeSeparators(name); }

QString FolderOfFile(const std::string& name) {
  return ShownFileName(QtFileName(ExtractFilePath(name)));
}

QString RenamedFile(const std::string& name, const std::string& extension) {
  return QtFileName(ChangeFileExt(ExtractFileName(name), extension));
}

}  // namespace tarvelin
