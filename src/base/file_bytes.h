// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tarvelin {

// A file opened for reading, closed when the object goes.
class FileBytes {
 public:
  // Opens path without waiting (a pipe without a writer does not hang). Raises
  // "Cannot open file "<path>". <reason>" when it cannot be opened or is a folder.
  explicit FileBytes(const std::string& path);
  ~FileBytes();
  FileBytes(const FileBytes&) = delete;
  FileBytes& operator=(const FileBytes&) = delete;

  // The file's size when it was opened; 0 for what is not a regular file.
  std::uint64_t Size() const { return size_; }

  // Reads up to out.size() bytes from offset into out and returns how many it
  // got: fewer only where the file ends. Raises "Stream read error" when reading fails.
  std::size_t ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) const;

  // The first count bytes of the file, fewer when it is shorter. Raises
  // "Stream read error" when reading fails.
  std::vector<std::uint8_t> ReadHead(std::size_t count) const;

  // The whole file. Raises an error naming the file when it holds more than
  // max_bytes or its bytes cannot be held in memory, before reading any of
  // them, and "Stream read error" when reading fails.
  std::vector<std::uint8_t> ReadAll(std::uint64_t max_bytes) const;

  // Raises the error of ReadAll for a file that holds more than max_bytes.
  void CheckSize(std::uint64_t max_bytes) const;

  // Tells the system that count bytes from offset will be read soon, so that
  // it fetches them while the caller works; a hint only, which fails silently.
  void AdviseWillNeed(std::uint64_t offset, std::uint64_t count) const;

 private:
  std::vector<std::uint8_t> ReadPrefix(std::uint64_t count) const;

  std::string path_;
  int fd_ = -1;
  std::uint64_t size_ = 0;
};

}  // namespace tarvelin
