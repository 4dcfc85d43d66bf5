// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "base/file_lock.h"

namespace tarvelin {

// Called before each write and flush of a change with its number from 1: how a
// test makes the Nth step fail as on a full disk (by raising) or ends the
// process there, as a crash would.
using WriteSeam = std::function<void(int step)>;

// The writes of one put into a container's files, each remembered with what it
// wrote over, so that the files can be put back as they were.
class ContainerChange {
 public:
  explicit ContainerChange(const WriteSeam& seam) : seam_(seam) {}

  // Writes bytes into file at offset (at most its size: from there on the file
  // grows). Raises LockedFile's errors.
  void Write(LockedFile& file, std::uint64_t offset, std::span<const std::uint8_t> bytes);

  // Writes bytes at the end of file; returns where they start.
  std::uint64_t Append(LockedFile& file, std::span<const std::uint8_t> bytes);

  void Flush(LockedFile& file);

  // Puts back the bytes written over and cuts each file to its old length,
  // newest write first, and flushes. Raises nothing; false when some of it
  // could not be done.
  bool Undo() noexcept;

 private:
  struct Written {
    LockedFile* file;
    std::uint64_t offset;
    std::vector<std::uint8_t> old_bytes;
    std::uint64_t old_size;
  };
  void Step();

  const WriteSeam& seam_;
  int steps_ = 0;
  std::vector<Written> written_;
};

}  // namespace tarvelin
