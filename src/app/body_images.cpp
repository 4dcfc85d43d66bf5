// SPDX-License-Identifier: MIT
#include "app/body_images.h"

#include <QFile>
#include <cstdint>
#include <span>

#include "app/assets.h"
#include "base/error.h"
#include "files/body_image.h"

namespace tarvelin {

namespace {

// Turns the embedded body files into bitmaps, one resource at a time; an Error from any of them
// ends the whole load.
TBitmap32 LoadBodyImage(const QString& resource) {
  QFile file(resource);
  if (!file.open(QIODevice::ReadOnly)) throw Error("Missing body image " + resource.toStdString());
  const QByteArray bytes = file.readAll();
  // The span only borrows the buffer of bytes, which lives until decoding returns.
  return DecodeBodyImage(
      std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), bytes.size()));
}

}  // namespace

TBitmap32List LoadBodyImages() {
  // Must come before the first ":/" path is opened.
  RegisterAssets();
  return {LoadBodyImage(":/bodies/man.body"), LoadBodyImage(":/bodies/woman.body"),
          LoadBodyImage(":/bodies/elf.body"), LoadBodyImage(":/bodies/elf_woman.body")};
}

}  // namespace tarvelin
