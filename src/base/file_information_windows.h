// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "base/file_identity.h"

namespace tarvelin {

// What Windows keeps of the file or folder at path, read through a handle that
// asks for no access, so that a file another program holds open is read too;
// with basic given, its times as well. Nothing when either cannot be had.
std::optional<BY_HANDLE_FILE_INFORMATION> FileInformationOf(const std::string& path,
                                                            FILE_BASIC_INFO* basic = nullptr);

// The identity in that information: the volume and the file index, which stand
// for device and inode (stat gives every file inode 0 there).
FileIdentity IdentityIn(const BY_HANDLE_FILE_INFORMATION& information);

}  // namespace tarvelin
