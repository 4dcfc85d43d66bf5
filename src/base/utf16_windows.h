// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace tarvelin {

// Windows names files in UTF-16; the program's strings are UTF-8. Bytes that are
// no UTF-8 become U+FFFD, as the system does.
std::wstring ToUtf16(std::string_view utf8);

// The errno value that best names a Windows error code (GetLastError), so that
// the messages read as on other systems; EIO for the rest.
int ErrnoFromWindowsError(unsigned long code);

}  // namespace tarvelin
