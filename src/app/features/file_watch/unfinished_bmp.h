// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace tarvelin {

// Whether the file at path is a BMP that its program is still writing: shorter
// than the file size its header states, or than its rows need. The reader takes
// such a file without an error, its missing pixels black. False for any other
// file, a BMP whose header does not read among them: the reader reports that.
// Raises nothing.
bool IsUnfinishedBmp(const std::string& path);

}  // namespace tarvelin
