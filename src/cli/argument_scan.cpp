// SPDX-License-Identifier: MIT
#include "cli/argument_scan.h"

#include <algorithm>

namespace tarvelin {

bool ScanArguments(const CommandArgs& args, std::span<const OptionSpec> specs,
                   const std::function<std::string(const std::string&, const std::string&)>& apply,
                   std::vector<std::string>& files, std::set<std::string>& seen,
                   std::string& error) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (!arg.starts_with("--")) {
      files.push_back(arg);
      continue;
    }
    const auto spec = std::find_if(specs.begin(), specs.end(),
                                   [&](const OptionSpec& s) { return arg == s.name; });
    if (spec == specs.end()) {
      error = "unknown option \"" + arg + "\"";
    } else if (!seen.insert(arg).second) {
      error = arg + " is given twice";
    } else if (spec->takes_value && i + 1 == args.size()) {
      error = arg + " needs a value";
    } else {
      error = apply(arg, spec->takes_value ? args[++i] : std::string());
    }
    if (!error.empty()) return false;
  }
  return true;
}

}  // namespace tarvelin
