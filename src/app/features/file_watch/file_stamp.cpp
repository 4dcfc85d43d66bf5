// SPDX-License-Identifier: MIT
#include "app/features/file_watch/file_stamp.h"

#include <sys/stat.h>

namespace tarvelin {

namespace {

// Reduces a file to its device, inode, size and times, so that comparing two stamps shows a change
// or a second name for one file.
std::int64_t Nanoseconds(const timespec& time) {
  return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

}  // namespace

FileStamp StampOf(const std::string& path) {
  struct stat status {};
  // An empty path, a failed stat and a folder all give the same empty stamp.
  if (path.empty() || ::stat(path.c_str(), &status) != 0 || S_ISDIR(status.st_mode)) return {};
  return {true,
          static_cast<std::uint64_t>(status.st_dev),
          static_cast<std::uint64_t>(status.st_ino),
          static_cast<std::int64_t>(status.st_size),
          Nanoseconds(status.st_mtim),
          Nanoseconds(status.st_ctim)};
}

bool IsSameFile(const std::string& a, const std::string& b) {
  const FileStamp first = StampOf(a);
  const FileStamp second = StampOf(b);
  // Inode numbers are unique only within one device, so both must match.
  return first.exists && second.exists && first.device == second.device &&
         first.inode == second.inode;
}

}  // namespace tarvelin
