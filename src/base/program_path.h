// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <system_error>

namespace tarvelin {

// The running program's own file, links resolved; empty, with error set, when
// the system will not tell.
std::filesystem::path ProgramPath(std::error_code& error);

}  // namespace tarvelin
