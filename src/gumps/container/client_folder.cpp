// SPDX-License-Identifier: MIT
#include "gumps/container/client_folder.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "base/error.h"
#include "base/utf8_path.h"

namespace tarvelin {

namespace {

// Finds a folder's entries whose names equal a requested one once ASCII capitals are lowered.
// MatchClientFile lists the folder in one pass, keeping the best regular file and the names of
// other matches; FindClientFile returns just the path.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  return std::ranges::equal(a, b, {}, lower, lower);
}

}  // namespace

ClientFileMatch MatchClientFile(const std::string& folder, std::string_view name) {
  std::error_code error;
  std::filesystem::directory_iterator entries(Utf8Path(folder), error);
  if (error) throw Error("Cannot open folder \"" + folder + "\". " + error.message());
  ClientFileMatch match;
  std::optional<std::filesystem::path> found;
  for (const std::filesystem::directory_entry& entry : entries) {
    const std::string file_name = entry.path().filename().string();
    if (!SameIgnoringCase(file_name, name)) continue;
    // The error_code overload returns false instead of throwing, so a dangling link is listed here
    // too.
    if (!entry.is_regular_file(error)) {
      match.not_regular.push_back(file_name);
      continue;
    }
    // False sorts before true, so the exact spelling wins; otherwise "GUMP.MUL" beats "Gump.mul",
    // as 'U' is below 'u'.
    const auto rank = [name](const std::string& n) { return std::pair(n != name, n); };
    if (!found || rank(file_name) < rank(found->filename().string())) found = entry.path();
  }
  // Directory order is unspecified; sorting makes the result repeatable.
  std::ranges::sort(match.not_regular);
  if (found) match.path = found->string();
  return match;
}

std::optional<std::string> FindClientFile(const std::string& folder, std::string_view name) {
  return MatchClientFile(folder, name).path;
}

}  // namespace tarvelin
