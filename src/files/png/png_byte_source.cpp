// SPDX-License-Identifier: MIT
#include "files/png/png_byte_source.h"

#include "base/error.h"

namespace tarvelin {

std::span<const std::uint8_t> PngFileSource::Read(std::uint64_t offset, std::size_t size) {
  if (buffer_.size() < size) buffer_.resize(size);
  const std::span<std::uint8_t> out(buffer_.data(), size);
  // A file that shrank since it was opened reads short.
  if (file_.ReadAt(offset, out) != size) throw Error(kStreamReadError);
  return out;
}

}  // namespace tarvelin
