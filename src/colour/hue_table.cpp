// SPDX-License-Identifier: MIT
#include "colour/hue_table.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>

#include "colour/error.h"
#include "colour/file_descriptor.h"

namespace tarvelin {

namespace {

// Reads up to size bytes; a short read is not an error, the rest stays as it was.
void ReadUpTo(int fd, char* data, std::size_t size) {
  while (size > 0) {
    ssize_t got = ::read(fd, data, size);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return;
    data += got;
    size -= static_cast<std::size_t>(got);
  }
}

}  // namespace

void HueTable::LoadHues(const std::string& path) {
  struct stat info;
  if (::stat(path.c_str(), &info) != 0) {
    loaded_ = false;
    return;
  }
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.get() < 0) throw CannotOpenFileError(path, errno);
  if (::fstat(file.get(), &info) != 0) throw CannotOpenFileError(path, errno);
  // A folder opens for reading here but is not a file.
  if (S_ISDIR(info.st_mode)) throw CannotOpenFileError(path, EISDIR);

  std::uint64_t block_count = static_cast<std::uint64_t>(info.st_size) / sizeof(THueGroup);
  if (block_count > INT32_MAX / 8) block_count = INT32_MAX / 8;  // keeps HueCount in range
  std::vector<THueGroup> groups(
      block_count);  // value-initialised: bytes a short read misses stay 0
  ReadUpTo(file.get(), reinterpret_cast<char*>(groups.data()), groups.size() * sizeof(THueGroup));
  groups_ = std::move(groups);
  loaded_ = true;
}

ColorWord15 HueTable::HueColor(std::int32_t n, std::int32_t i) const {
  if (n < 1 || n > HueCount() || i < 0) return 0;
  if (i > 31) i = 31;
  const std::int32_t k = n - 1;
  const ColorWord15& word = groups_[k / 8].Entries[k % 8].Colors[i];
  // The word holds the file's bytes; decoding them here keeps the host's byte order out.
  const auto* bytes = reinterpret_cast<const unsigned char*>(&word);
  return static_cast<ColorWord15>(bytes[0] | (bytes[1] << 8));
}

std::string ProgramHuesPath() {
  std::error_code error;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  // Without the program's own path there is no folder to look in; never fall back to the working
  // directory.
  if (error || exe.empty()) return {};
  return (exe.parent_path() / "hues.mul").string();
}

}  // namespace tarvelin
