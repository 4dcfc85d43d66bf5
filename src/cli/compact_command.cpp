// SPDX-License-Identifier: MIT
#include <ostream>
#include <string>

#include "cli/command_args.h"
#include "cli/commands.h"
#include "cli/message_paths.h"
#include "gumps/write/compact.h"

namespace tarvelin {

namespace {

// Accepts exactly --client and a folder, has CompactGumpArt rewrite that folder's gump art, then
// prints one line per backup and one with the sizes before and after. Printing starts once the
// rewrite has returned, so an error thrown by it leaves out without a line.
constexpr const char* kCompactUsage =
    "Usage: tarvelin-cli compact --client DIR\n"
    "Rewrites the client's gump art in DIR (the container the client reads) without\n"
    "the space that replaced gumps left unused, into new files that replace the old\n"
    "ones safely, after a backup of each beside it. put-gump never needs it.\n";

std::optional<std::string> ParseCompactOptions(const CommandArgs& args, std::string& error) {
  // The count is tested first, so that args[0] and args[1] exist when they are read.
  if (args.size() != 2 || args[0] != "--client") {
    error = "expects --client DIR";
    return std::nullopt;
  }
  return AbsolutePath(args[1]);
}

}  // namespace

int CompactCommand(const CommandArgs& args, std::ostream& out, std::ostream& err) {
  const auto parsed =
      ParseCommandArgs(args, "compact", kCompactUsage, ParseCompactOptions, out, err);
  const std::string* client = std::get_if<std::string>(&parsed);
  if (client == nullptr) return std::get<int>(parsed);
  const CompactResult result = CompactGumpArt(*client);
  // The two lists run in parallel: backups[i] is the copy of paths[i].
  for (std::size_t i = 0; i < result.paths.size(); ++i) {
    out << TerminalText("Backup of \"" + result.paths[i] + "\": \"" + result.backups[i] + "\"")
        << "\n";
  }
  // The last path names the result, so paths must not be empty here.
  out << TerminalText("Compacted \"" + result.paths.back() +
                      "\": " + std::to_string(result.old_size) + " bytes to " +
                      std::to_string(result.new_size))
      << "\n";
  return 0;
}

}  // namespace tarvelin
