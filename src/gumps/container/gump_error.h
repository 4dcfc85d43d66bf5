// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

#include "base/error.h"

namespace tarvelin {

// "The gump art file "<path>" is not valid: <what>": how every fault found in a
// client's art files is reported.
Error GumpFileError(const std::string& path, const std::string& what);

// A gump being read, for the messages about it.
struct GumpSource {
  const std::string& path;
  std::int32_t id;
};

// GumpFileError of source's file with "gump <id> " in front of what.
Error GumpError(const GumpSource& source, const std::string& what);

}  // namespace tarvelin
