// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tarvelin {

// A file open for reading and writing in place under an exclusive advisory
// lock, which other programs that take the lock respect; released when the
// object goes. For changing a file that must stay where it is (a client's art
// container), where WriteFileSafely would replace it.
class LockedFile {
 public:
  // Opens path and takes the lock without waiting. Raises "Cannot open file
  // "<path>". <reason>" when it cannot be opened for writing (missing,
  // read-only, a folder), and "The file "<path>" is in use by another program"
  // when another process holds the lock.
  explicit LockedFile(const std::string& path);
  ~LockedFile();
  LockedFile(const LockedFile&) = delete;
  LockedFile& operator=(const LockedFile&) = delete;

  const std::string& Path() const { return path_; }

  // The file's size now. Raises "Stream read error" when it cannot be told.
  std::uint64_t Size() const;

  // Fills out from offset. Raises "Stream read error" when reading fails or
  // the file ends first.
  void ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) const;

  // Writes bytes at offset, all of them. Raises "Stream write error" when
  // writing fails (a full disk), having maybe written some.
  void WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes);

  // Puts what was written on the disk. Raises "Stream write error".
  void Flush();

  // Cuts the file to size bytes. Raises "Stream write error".
  void Truncate(std::uint64_t size);

 private:
  std::string path_;
  int fd_ = -1;
};

}  // namespace tarvelin
