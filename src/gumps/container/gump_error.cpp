// SPDX-License-Identifier: MIT
#include "gumps/container/gump_error.h"

namespace tarvelin {

// Builds, without throwing, the errors for invalid art files; GumpError prefixes the gump's id and
// delegates to GumpFileError.
Error GumpFileError(const std::string& path, const std::string& what) {
  return Error("The gump art file \"" + path + "\" is not valid: " + what);
}

Error GumpError(const GumpSource& source, const std::string& what) {
  return GumpFileError(source.path, "gump " + std::to_string(source.id) + " " + what);
}

}  // namespace tarvelin
