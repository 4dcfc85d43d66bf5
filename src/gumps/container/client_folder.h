// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelin {

// The files of a folder named like a client file without regard to (ASCII)
// case, as installations spell the client's file names differently.
struct ClientFileMatch {
  // The regular file among them: the one spelt exactly as asked when there is
  // one, otherwise the first name in byte order.
  std::optional<std::string> path;
  // The names of those that are not regular files: FIFOs, devices, folders,
  // dangling links.
  std::vector<std::string> not_regular;
};

// The files of folder named name. Raises "Cannot open folder "<folder>".
// <reason>" when folder cannot be listed.
ClientFileMatch MatchClientFile(const std::string& folder, std::string_view name);

// MatchClientFile(folder, name).path.
std::optional<std::string> FindClientFile(const std::string& folder, std::string_view name);

}  // namespace tarvelin
