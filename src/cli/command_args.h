// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <variant>

#include "cli/commands.h"
#include "cli/message_paths.h"

namespace tarvelin {

// The usage steps every command with options shares, then its options: "--help"
// alone prints usage to out (status 0); arguments that parse rejects print
// "tarvelin-cli NAME: <reason>" and the usage to err (status 2). Holds the
// options, or the exit status to return at once.
template <typename Options>
std::variant<Options, int> ParseCommandArgs(const CommandArgs& args, const char* name,
                                            const char* usage,
                                            std::optional<Options> (*parse)(const CommandArgs&,
                                                                            std::string&),
                                            std::ostream& out, std::ostream& err) {
  if (args.size() == 1 && args[0] == "--help") {
    out << usage;
    return 0;
  }
  std::string error;
  std::optional<Options> options = parse(args, error);
  if (!options) {
    err << "tarvelin-cli " << name << ": " << TerminalText(error) << "\n\n" << usage;
    return 2;
  }
  return std::move(*options);
}

}  // namespace tarvelin
