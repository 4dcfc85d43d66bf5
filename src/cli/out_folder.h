// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace tarvelin {

// Makes folder and the folders above it that are missing. Raises "Cannot
// create folder "<folder>". <reason>" when it cannot, or when folder is a file.
void MakeOutFolder(const std::string& folder);

}  // namespace tarvelin
