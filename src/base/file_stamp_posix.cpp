// SPDX-License-Identifier: MIT
#include <sys/stat.h>

#include "base/file_stamp.h"

namespace tarvelin {

namespace {

// Builds a stamp from a single stat call, folding each time into one count so that stamps compare
// field by field: 2 s and 5 ns become 2,000,000,005.
std::int64_t Nanoseconds(const timespec& time) {
  return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

}  // namespace

FileStamp StampOf(const std::string& path) {
  struct stat status {};
  // These cases share the default stamp, so two of them compare equal.
  if (path.empty() || ::stat(path.c_str(), &status) != 0 || S_ISDIR(status.st_mode)) return {};
  return {true,
          {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)},
          static_cast<std::int64_t>(status.st_size),
          Nanoseconds(status.st_mtim),
          Nanoseconds(status.st_ctim)};
}

}  // namespace tarvelin
