// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarvelin {

// The path of the regular file in folder whose name is name without regard to
// (ASCII) case, as installations spell the client's file names differently;
// the first such name in byte order when several match; nothing when none does.
// Raises "Cannot open folder "<folder>". <reason>" when folder cannot be listed.
std::optional<std::string> FindClientFile(const std::string& folder, std::string_view name);

}  // namespace tarvelin
