// SPDX-License-Identifier: MIT
#pragma once

#ifdef _WIN32
#include <windows.h>

#include <filesystem>
#include <fstream>
#else
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <cstdint>
#include <string>

namespace tarvelin::fuzzing {

#ifdef _WIN32
// Bytes as a file that the readers open by path. Windows has no file in memory
// with a name, so a temporary file stands in, removed when the object goes.
class MemoryFile {
 public:
  MemoryFile(const std::uint8_t* data, std::size_t size) {
    static int made = 0;
    path_ =
        std::filesystem::temp_directory_path() /
        ("tarvelin-fuzz-" + std::to_string(::GetCurrentProcessId()) + "-" + std::to_string(made++));
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    ok_ = static_cast<bool>(out.flush());
  }
  ~MemoryFile() {
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
  }
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;

  bool ok() const { return ok_; }
  std::string path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
  bool ok_ = false;
};
#else
// Bytes as a file that the readers open by path, kept in memory; closed when
// the object goes.
class MemoryFile {
 public:
  MemoryFile(const std::uint8_t* data, std::size_t size) : fd_(::memfd_create("fuzz", 0)) {
    std::size_t done = 0;
    while (fd_ >= 0 && done < size) {
      const ssize_t wrote = ::write(fd_, data + done, size - done);
      if (wrote <= 0) break;
      done += static_cast<std::size_t>(wrote);
    }
    ok_ = fd_ >= 0 && done == size;
  }
  ~MemoryFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;

  bool ok() const { return ok_; }
  std::string path() const { return "/proc/self/fd/" + std::to_string(fd_); }

 private:
  int fd_;
  bool ok_ = false;
};
#endif

}  // namespace tarvelin::fuzzing
