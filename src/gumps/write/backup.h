// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace tarvelin {

// Copies the file at path beside it, to the first of "<path>.bak",
// "<path>.bak.1", "<path>.bak.2", ... that does not exist, with the safe
// writer, so an existing backup is never written over. Returns the copy's
// path. Raises the reader's errors for path and the safe writer's for the copy.
std::string BackUpBeside(const std::string& path);

// Puts the copy at backup back as the file at path, with the safe writer.
// Raises as BackUpBeside.
void RestoreBackup(const std::string& backup, const std::string& path);

}  // namespace tarvelin
