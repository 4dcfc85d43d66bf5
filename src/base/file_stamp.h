// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

#include "base/file_identity.h"

namespace tarvelin {

// What tells one state of a file on disk from another: its identity, size and
// times. A file written in place gets a new modification time; one renamed over
// it is another file.
struct FileStamp {
  bool exists = false;
  FileIdentity identity;
  std::int64_t size = 0;
  std::int64_t modified_ns = 0;
  std::int64_t changed_ns = 0;

  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The stamp of the file at path now; one that does not exist when there is no
// file there, or a folder. Raises nothing.
FileStamp StampOf(const std::string& path);

}  // namespace tarvelin
