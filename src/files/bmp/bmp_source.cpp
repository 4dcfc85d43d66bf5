// SPDX-License-Identifier: MIT
#include "files/bmp/bmp_source.h"

#include <algorithm>

#include "base/error.h"

namespace tarvelin {

std::span<const std::uint8_t> BmpMemorySource::Bytes(std::uint64_t offset, std::size_t count) {
  if (offset >= file_.size()) return {};
  return file_.subspan(offset, std::min<std::uint64_t>(count, file_.size() - offset));
}

std::span<const std::uint8_t> BmpFileSource::Bytes(std::uint64_t offset, std::size_t count) {
  if (offset >= file_.Size()) return {};
  buffer_.resize(std::min<std::uint64_t>(count, file_.Size() - offset));
  // Bytes that were there when the file was opened and are gone now mean that
  // someone is writing it: no image is better than a part of one.
  if (file_.ReadAt(offset, buffer_) != buffer_.size()) throw Error(kStreamReadError);
  return buffer_;
}

}  // namespace tarvelin
