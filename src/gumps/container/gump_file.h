// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/file_bytes.h"

namespace tarvelin {

// One file of a client folder, open for reads at any offset. Reads only the
// bytes asked for, so a container of hundreds of megabytes costs what its index
// and the gumps read from it cost.
class GumpFile {
 public:
  // Opens path. Raises "Cannot open file "<path>". <reason>" when it cannot be
  // opened or is a folder.
  explicit GumpFile(const std::string& path) : path_(path), bytes_(path) {}

  const std::string& Path() const { return path_; }
  std::uint64_t Size() const { return bytes_.Size(); }

  // Whether count bytes from offset lie within the file (overflow-safe).
  bool Holds(std::int64_t offset, std::int64_t count) const;

  // Fills out with count bytes from offset, which must lie within the file
  // (Holds). Raises "Stream read error" when reading fails or the file has shrunk.
  void ReadAt(std::int64_t offset, std::size_t count, std::uint8_t* out) const;

  // Tells the system that count bytes from offset will be read soon (a hint).
  void AdviseWillNeed(std::int64_t offset, std::int64_t count) const {
    bytes_.AdviseWillNeed(static_cast<std::uint64_t>(offset), static_cast<std::uint64_t>(count));
  }

  // ReadAt into a new buffer of count bytes.
  std::vector<std::uint8_t> ReadVector(std::int64_t offset, std::size_t count) const;

 private:
  std::string path_;
  FileBytes bytes_;
};

}  // namespace tarvelin
