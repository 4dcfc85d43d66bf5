// SPDX-License-Identifier: MIT
#include "gumps/container/gump_file.h"

#include "base/error.h"

namespace tarvelin {

// Checks ranges and reads them from the file; ReadVector allocates the buffer that ReadAt fills.
// Holds subtracts offset from the size, so no sum can overflow: with size 100 and offset 90, count
// 10 passes, 11 fails.
bool GumpFile::Holds(std::int64_t offset, std::int64_t count) const {
  return offset >= 0 && count >= 0 && static_cast<std::uint64_t>(offset) <= Size() &&
         static_cast<std::uint64_t>(count) <= Size() - static_cast<std::uint64_t>(offset);
}

void GumpFile::ReadAt(std::int64_t offset, std::size_t count, std::uint8_t* out) const {
  // A short read counts as failure.
  if (bytes_.ReadAt(static_cast<std::uint64_t>(offset), {out, count}) != count) {
    throw Error(kStreamReadError);
  }
}

std::vector<std::uint8_t> GumpFile::ReadVector(std::int64_t offset, std::size_t count) const {
  std::vector<std::uint8_t> bytes(count);
  ReadAt(offset, count, bytes.data());
  return bytes;
}

}  // namespace tarvelin
