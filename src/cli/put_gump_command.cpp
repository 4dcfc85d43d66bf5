// SPDX-License-Identifier: MIT
#include <ostream>
#include <string>

#include "cli/command_args.h"
#include "cli/commands.h"
#include "cli/gump_destination.h"
#include "cli/message_paths.h"
#include "cli/put_options.h"

namespace tarvelin {

namespace {

// Puts one item into the client's gump art or an external folder as one gump. The shared parser
// handles the options and leaves the plain words in files, of which this command wants exactly
// two, the id and the item. A GumpDestination then does the work and returns the lines to print.
// Its errors leave the command as exceptions, so a put is reported only once it has succeeded.
const std::string kPutGumpUsage =
    std::string(
        "Usage: tarvelin-cli put-gump --client DIR ID ITEM [options]\n"
        "Puts ITEM into the client's gump art in DIR as gump ID (decimal or 0x-hex,\n"
        "0..65535), into the container the client reads (gumpartLegacyMUL.uop when DIR\n"
        "holds it, else gumpidx.mul and gumpart.mul), in place: a crash or a full disk\n"
        "leaves the files as they were or with the gump in. The files are backed up\n"
        "beside them first (.bak, then .bak.1, ...) and locked while written; the gump\n"
        "is read back and compared.\n") +
    kPutRenderOptionsUsage;

struct PutGumpOptions {
  PutOptions put;
  std::int64_t id = 0;
};

std::optional<PutGumpOptions> ParsePutGumpOptions(const CommandArgs& args, std::string& error) {
  std::optional<PutOptions> put = ParsePutOptions(args, error);
  if (!put) return std::nullopt;
  std::optional<std::int64_t> id;
  if (put->files.size() != 2) {
    error = "expects ID and ITEM";
  } else if (!(id = GumpIdOfText(put->files[0]))) {
    error = "ID takes a decimal or 0x-hex integer, not \"" + put->files[0] + "\"";
  }
  if (!error.empty()) return std::nullopt;
  put->files[1] = AbsolutePath(put->files[1]);
  return PutGumpOptions{std::move(*put), *id};
}

}  // namespace

int PutGumpCommand(const CommandArgs& args, std::ostream& out, std::ostream& err) {
  const auto parsed =
      ParseCommandArgs(args, "put-gump", kPutGumpUsage.c_str(), ParsePutGumpOptions, out, err);
  const PutGumpOptions* options = std::get_if<PutGumpOptions>(&parsed);
  if (options == nullptr) return std::get<int>(parsed);
  GumpDestination destination(options->put);
  out << TerminalText(destination.Put(options->id, options->put.files[1])) << "\n";
  // Asked for after the put, and empty for --external, which has no client container to back up.
  const std::string backup = destination.BackupLine();
  if (!backup.empty()) out << TerminalText(backup) << "\n";
  return 0;
}

}  // namespace tarvelin
