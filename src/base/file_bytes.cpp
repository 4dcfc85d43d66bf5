// SPDX-License-Identifier: MIT
#include "base/file_bytes.h"

#include <new>

#include "base/error.h"

namespace tarvelin {

// Builds prefix and whole-file reads on ReadAt, using the size recorded at opening. ReadHead caps
// its count to that size and ReadAll checks the size against the limit; both then go through
// ReadPrefix.
std::vector<std::uint8_t> FileBytes::ReadHead(std::size_t count) const {
  return ReadPrefix(count < size_ ? count : size_);
}

std::vector<std::uint8_t> FileBytes::ReadAll(std::uint64_t max_bytes) const {
  CheckSize(max_bytes);
  return ReadPrefix(size_);
}

void FileBytes::CheckSize(std::uint64_t max_bytes) const {
  if (size_ > max_bytes) {
    throw Error("The file \"" + path_ + "\" is too large (" + std::to_string(size_) +
                " bytes); no image within the size limit needs more than " +
                std::to_string(max_bytes) + " bytes");
  }
}

std::vector<std::uint8_t> FileBytes::ReadPrefix(std::uint64_t count) const {
  std::vector<std::uint8_t> bytes;
  try {
    bytes.resize(count);
  } catch (const std::bad_alloc&) {
    throw Error("Not enough memory to read the file \"" + path_ + "\" (" + std::to_string(count) +
                " bytes)");
  }
  // ReadAt returns a smaller count, without an error, when the file has shrunk since it was
  // opened, so the shortfall is caught here.
  if (ReadAt(0, bytes) != count) throw Error(kStreamReadError);
  return bytes;
}

}  // namespace tarvelin
