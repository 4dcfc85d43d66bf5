// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace tarvelin {

// The files of the client folder that a command may read: every entry whose
// name, in any case, is that of the gump art files or of hues.mul. None when
// the folder cannot be listed (reading it then fails on its own).
std::vector<std::string> ClientFilesIn(const std::string& folder);

// Raises "\"<output>\" is one of the files read; <command> does not write over
// them" when output exists and is the same file as one of read (by device and
// inode, so that links and other spellings are seen).
void RefuseWritingOverReadFiles(const std::string& output, const std::vector<std::string>& read,
                                const std::string& command);

}  // namespace tarvelin
