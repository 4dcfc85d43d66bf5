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
  const std::span<const std::uint8_t> held(buffer_.data(), buffer_length_);
  if (offset >= buffer_offset_ && offset - buffer_offset_ <= buffer_length_ &&
      size <= buffer_length_ - (offset - buffer_offset_)) {
    return held.subspan(offset - buffer_offset_, size);
  }
  // The caller's bytes lie inside the file, so its rest is at least size.
  const std::uint64_t rest = Size() > offset ? Size() - offset : 0;
  const std::size_t wanted =
      std::max(size, static_cast<std::size_t>(std::min<std::uint64_t>(piece_size_, rest)));
  if (buffer_.size() < wanted) buffer_.resize(wanted);
  buffer_offset_ = offset;
  buffer_length_ = 0;
  // Bytes that were there when the file was opened and are gone now mean that
  // someone is writing it: no image is better than a part of one.
  const std::size_t got = file_.ReadAt(offset, std::span(buffer_.data(), wanted));
  if (got < size) throw Error(kStreamReadError);
  buffer_length_ = got;
  return std::span<const std::uint8_t>(buffer_.data(), size);
}

}  // namespace tarvelin
