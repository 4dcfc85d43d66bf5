// SPDX-License-Identifier: MIT
#include "cli/argument_scan.h"

#include <algorithm>

namespace tarvelin {

// Walks a command's arguments once from left to right, parting file names from options, and stops
// at the first fault. What was gathered before the fault stays in files and seen.
bool ScanArguments(const CommandArgs& args, std::span<const CommandOption> options,
                   const std::function<std::string(const std::string&, const std::string&)>& apply,
                   std::vector<std::string>& files, std::set<std::string>& seen,
                   std::string& error) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (!arg.starts_with("--")) {
      files.push_back(arg);
      continue;
    }
    const auto option = std::find_if(options.begin(), options.end(),
                                     [&](const CommandOption& o) { return arg == o.name; });
    if (option == options.end()) {
      error = "unknown option \"" + arg + "\"";
    } else if (!seen.insert(arg).second) {
      error = arg + " is given twice";
    } else if (option->takes_value && i + 1 == args.size()) {
      error = arg + " needs a value";
    } else {
      // The next argument is the value whatever it looks like, so a value may itself start with
      // "--"; the check above makes sure there is one.
      error = apply(arg, option->takes_value ? args[++i] : std::string());
    }
    if (!error.empty()) return false;
  }
  return true;
}

}  // namespace tarvelin
