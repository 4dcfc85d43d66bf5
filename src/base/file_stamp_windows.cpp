// SPDX-License-Identifier: MIT
#include "base/file_information_windows.h"
#include "base/file_stamp.h"

namespace tarvelin {

namespace {

// File times count 100 ns from 1601; only their differences matter here.
std::int64_t Nanoseconds(LARGE_INTEGER time) { return time.QuadPart * 100; }

}  // namespace

// The change time (of the file's attributes too) comes from its basic information.
FileStamp StampOf(const std::string& path) {
  if (path.empty()) return {};
  FILE_BASIC_INFO times{};
  const std::optional<BY_HANDLE_FILE_INFORMATION> information = FileInformationOf(path, &times);
  if (!information || (information->dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return {};
  return {true, IdentityIn(*information),
          static_cast<std::int64_t>((std::uint64_t{information->nFileSizeHigh} << 32) |
                                    information->nFileSizeLow),
          Nanoseconds(times.LastWriteTime), Nanoseconds(times.ChangeTime)};
}

}  // namespace tarvelin
