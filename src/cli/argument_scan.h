// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "cli/commands.h"

namespace tarvelin {

// An option a command takes: "--name", alone or followed by a value.
struct CommandOption {
  const char* name;
  bool takes_value;
};

// Reads args: each argument that does not start with "--" is appended to
// files, each of options is handed to apply with its value ("" for one
// that takes none), which returns "" or the reason the value is bad, and the
// options seen are added to seen. Returns false with error set for an unknown
// or repeated option, an option without its value, or apply's reason.
bool ScanArguments(const CommandArgs& args, std::span<const CommandOption> options,
                   const std::function<std::string(const std::string&, const std::string&)>& apply,
                   std::vector<std::string>& files, std::set<std::string>& seen,
                   std::string& error);

}  // namespace tarvelin
