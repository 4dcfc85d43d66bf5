// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace tarvelin {

// What tells one file from every other on the machine, whatever its name (a
// link, another spelling): its device and inode, or on Windows its volume and
// file index. Nothing when the file cannot be looked at.
using FileIdentity = std::pair<std::uint64_t, std::uint64_t>;
std::optional<FileIdentity> IdentityOfFile(const std::string& path);

}  // namespace tarvelin
