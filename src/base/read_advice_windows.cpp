// SPDX-License-Identifier: MIT
#include "base/file_bytes.h"

namespace tarvelin {

// Windows reads ahead by its own measure; there is nothing to tell it here.
void FileBytes::AdviseWillNeed(std::uint64_t, std::uint64_t) const {}

}  // namespace tarvelin
