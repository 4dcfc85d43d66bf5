// SPDX-License-Identifier: MIT
#include "files/byte_source.h"

#include <algorithm>

#include "base/error.h"

namespace tarvelin {

std::span<const std::uint8_t> ByteSource::ReadUpTo(std::uint64_t offset, std::size_t count) {
  if (offset >= Size()) return {};
  return Read(offset, static_cast<std::size_t>(std::min<std::uint64_t>(count, Size() - offset)));
}

std::span<const std::uint8_t> FileByteSource::Read(std::uint64_t offset, std::size_t size) {
  if (buffer_.size() < size) buffer_.resize(size);
  const std::span<std::uint8_t> out(buffer_.data(), size);
  // Bytes that were there when the file was opened and are gone now mean that
  // someone is writing it: no image is better than a part of one.
  if (file_.ReadAt(offset, out) != size) throw Error(kStreamReadError);
  return out;
}

}  // namespace tarvelin
