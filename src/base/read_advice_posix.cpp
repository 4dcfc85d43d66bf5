// SPDX-License-Identifier: MIT
#include <fcntl.h>

#include "base/file_bytes.h"

namespace tarvelin {

// Starts reading the range early; the result is ignored because later reads work without the
// advice.
void FileBytes::AdviseWillNeed(std::uint64_t offset, std::uint64_t count) const {
  ::posix_fadvise(fd_, static_cast<off_t>(offset), static_cast<off_t>(count), POSIX_FADV_WILLNEED);
}

}  // namespace tarvelin
