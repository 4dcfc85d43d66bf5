// SPDX-License-Identifier: MIT
#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "base/error.h"
#include "base/utf8_path.h"
#include "cli/command_args.h"
#include "cli/commands.h"
#include "cli/gump_destination.h"
#include "cli/message_paths.h"
#include "cli/put_options.h"
#include "files/file_name.h"

namespace tarvelin {

namespace {

// Puts each picture of a folder whose name is a gump id, carrying on past the ones that fail. The
// folder is listed and sorted first, then a single GumpDestination takes the pictures in turn.
// Successes go to out and failures to err, and the closing count and the exit status both come
// from the number of failures.
const std::string kPutGumpsUsage =
    std::string(
        "Usage: tarvelin-cli put-gumps --client DIR FOLDER [options]\n"
        "Puts every .bmp and .png file of FOLDER that is named by a gump id (decimal or\n"
        "0x-hex: 2000.png, 0x7d0.bmp) as put-gump does, one after the other, each\n"
        "reported; one backup of the container for the whole run. Exit status 1 when\n"
        "any of them failed.\n") +
    kPutRenderOptionsUsage;

// Adds to the shared parser the rule that exactly one plain word, the folder, is given, and makes
// it absolute so that messages show the full path.
std::optional<PutOptions> ParsePutGumpsOptions(const CommandArgs& args, std::string& error) {
  std::optional<PutOptions> put = ParsePutOptions(args, error);
  if (!put) return std::nullopt;
  if (put->files.size() != 1) {
    error = "expects FOLDER";
    return std::nullopt;
  }
  put->files[0] = AbsolutePath(put->files[0]);
  return put;
}

// The .bmp and .png files of folder, by name.
std::vector<std::filesystem::path> PicturesIn(const std::string& folder) {
  std::error_code error;
  std::filesystem::directory_iterator entries(Utf8Path(folder), error);
  if (error) throw Error("Cannot open folder \"" + folder + "\". " + error.message());
  std::vector<std::filesystem::path> pictures;
  for (const std::filesystem::directory_entry& entry : entries) {
    // Lowercased for the comparison, so 2000.PNG is taken too.
    const std::string extension = LowercaseAscii(entry.path().extension().string());
    if (extension == ".bmp" || extension == ".png") pictures.push_back(entry.path());
  }
  // Directory order is unspecified, so sorting makes runs repeatable. The order is that of text,
  // with 1000.png before 200.png. If 0x7d0.bmp and 2000.png are both present, they name the same
  // gump and the later one, 2000.png, stays.
  std::ranges::sort(pictures);
  return pictures;
}

}  // namespace

int PutGumpsCommand(const CommandArgs& args, std::ostream& out, std::ostream& err) {
  const auto parsed =
      ParseCommandArgs(args, "put-gumps", kPutGumpsUsage.c_str(), ParsePutGumpsOptions, out, err);
  const PutOptions* options = std::get_if<PutOptions>(&parsed);
  if (options == nullptr) return std::get<int>(parsed);
  const std::vector<std::filesystem::path> pictures = PicturesIn(options->files[0]);
  // Built outside the try below: a hue file or client folder that cannot be opened ends the run
  // instead of failing once per picture.
  GumpDestination destination(*options);
  int failed = 0;
  for (const std::filesystem::path& picture : pictures) {
    const std::string name = picture.filename().string();
    const std::optional<std::int64_t> id = GumpIdOfText(picture.stem().string());
    try {
      // Raised inside the try so that a badly named picture is reported and counted like a failed
      // put.
      if (!id) throw Error("not named by a gump id (decimal or 0x-hex)");
      out << TerminalText(name + ": " + destination.Put(*id, picture.string())) << "\n";
    } catch (const Error& error) {
      ++failed;
      err << TerminalText(name + ": " + FormatErrorMessage(error.what())) << "\n";
    }
  }
  const std::string backup = destination.BackupLine();
  if (!backup.empty()) out << TerminalText(backup) << "\n";
  // failed goes up at most once per picture, so the unsigned subtraction cannot wrap. With three
  // pictures and one failure this prints "2 of 3 put"; an empty folder prints "0 of 0 put" and
  // returns 0.
  out << pictures.size() - failed << " of " << pictures.size() << " put\n";
  return failed == 0 ? 0 : 1;
}

}  // namespace tarvelin
