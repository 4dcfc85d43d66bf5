// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string_view>

#ifdef _WIN32
#include "base/utf16_windows.h"
#endif

namespace tarvelin {

// The path that the UTF-8 text names. A path made from a plain string takes it
// in the C library's encoding, which on Windows is not UTF-8 whatever the code
// page; path::string() gives UTF-8 back on every system. On Windows, bytes that
// are no UTF-8 become U+FFFD, as the system's own conversion makes them, where
// the library's would raise.
inline std::filesystem::path Utf8Path(std::string_view utf8) {
#ifdef _WIN32
  return std::filesystem::path(ToUtf16(utf8));
#else
  return std::filesystem::path(
      std::u8string_view(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
#endif
}

}  // namespace tarvelin
