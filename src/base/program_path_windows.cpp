// SPDX-License-Identifier: MIT
#include <windows.h>

#include <string>

#include "base/program_path.h"

namespace tarvelin {

std::filesystem::path ProgramPath(std::error_code& error) {
  error.clear();
  // The buffer grows until the name fits: the call cuts it short silently.
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        ::GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
    if (length == 0) {
      error = std::error_code(static_cast<int>(::GetLastError()), std::system_category());
      return {};
    }
    if (length < name.size()) {
      name.resize(length);
      return std::filesystem::path(name);
    }
    name.resize(name.size() * 2);
  }
}

}  // namespace tarvelin
