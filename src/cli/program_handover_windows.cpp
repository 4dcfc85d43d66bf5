// SPDX-License-Identifier: MIT
#include <windows.h>

#include <cstdlib>

#include "base/utf16_windows.h"
#include "cli/program_handover.h"

namespace tarvelin {

namespace {

// One argument as the C runtime's parser reads it back: quoted when it holds
// blanks or quotes or is empty, a quote escaped with a backslash, and the
// backslashes before a quote or the closing quote doubled.
void AppendQuoted(std::wstring& line, const std::wstring& word) {
  if (!word.empty() && word.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
    line += word;
    return;
  }
  line += L'"';
  std::size_t backslashes = 0;
  for (const wchar_t c : word) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    line.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    line += c;
  }
  line.append(backslashes * 2, L'\\');
  line += L'"';
}

}  // namespace

// Windows has no exec: the program runs as a child with this console and these
// handles, and this process ends with its exit status once it has ended.
int HandOverTo(const std::filesystem::path& path, std::vector<std::string> words) {
  std::wstring line;
  for (const std::string& word : words) {
    if (!line.empty()) line += L' ';
    AppendQuoted(line, ToUtf16(word));
  }
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!::CreateProcessW(path.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                        &startup, &process)) {
    return ErrnoFromWindowsError(::GetLastError());
  }
  ::CloseHandle(process.hThread);
  ::WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = EXIT_FAILURE;
  ::GetExitCodeProcess(process.hProcess, &status);
  std::exit(static_cast<int>(status));
}

}  // namespace tarvelin
