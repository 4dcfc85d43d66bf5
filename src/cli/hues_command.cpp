// SPDX-License-Identifier: MIT
#include <optional>
#include <ostream>
#include <string>

#include "cli/commands.h"
#include "cli/hue_file.h"
#include "cli/message_paths.h"
#include "colour/hue_filter.h"
#include "colour/hue_table.h"

namespace tarvelin {

// Lists the hues of a file, one per line as number and name, narrowed by an optional filter text.
// The arguments are scanned by hand into one file and at most one filter, and any word left over
// ends in the usage text and status 2.
int HuesCommand(const CommandArgs& args, std::ostream& out, std::ostream& err) {
  std::string file;
  std::optional<std::string> filter;
  bool usage_error = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // A second --filter, or one with nothing after it, fails here and ends as a usage error,
    // because the file branch refuses words that start with "--".
    if (args[i] == "--filter" && i + 1 < args.size() && !filter) {
      filter = args[++i];
    } else if (file.empty() && !args[i].empty() && !args[i].starts_with("--")) {
      file = args[i];
    } else {
      usage_error = true;
    }
  }
  if (usage_error || file.empty()) {
    err << "Usage: tarvelin-cli hues HUES_FILE [--filter TEXT]\n";
    return 2;
  }
  file = AbsolutePath(file);
  // A table of no hues would list nothing and look like a filter that matched none.
  const HueTable table = ReadHueFile(file);
  for (const std::int32_t n : FilterHues(table, filter.value_or(""))) {
    const std::string name = table.HueName(n);
    out << n << (name.empty() ? "" : " ") << name << "\n";
  }
  return 0;
}

}  // namespace tarvelin
