// SPDX-License-Identifier: MIT
// sheet and hue-sheet as tarvelin-cli runs them. They draw text with Qt Gui, whose
// libraries take several times as long to load as the rest of the program, so
// tarvelin-cli links none of it and becomes tarvelin-cli-sheets, the same program
// with these two commands linked in, when one of them is asked for.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "base/error.h"
#include "base/program_path.h"
#include "cli/commands.h"
#include "cli/program_handover.h"

namespace tarvelin {

namespace {

namespace fs = std::filesystem;

#ifdef _WIN32
constexpr const char* kHelper = "tarvelin-cli-sheets.exe";
#else
constexpr const char* kHelper = "tarvelin-cli-sheets";
#endif

fs::path ProgramFolder() {
  std::error_code error;
  const fs::path program = ProgramPath(error);
  if (error) throw Error("Cannot find the folder of tarvelin-cli. " + error.message());
  return program.parent_path();
}

// Replaces this process with "tarvelin-cli-sheets COMMAND ARGS...", found beside
// the program (a build) or in ../lib/tarvelin (an installation); so the helper's
// output, exit status and signals are the command's. Returns only by raising Error.
[[noreturn]] void RunHelper(const char* command, const CommandArgs& args, std::ostream& out,
                            std::ostream& err) {
  const fs::path folder = ProgramFolder();
  const fs::path installed = (folder / "../lib/tarvelin").lexically_normal();
  std::vector<std::string> words = {kHelper, command};
  words.insert(words.end(), args.begin(), args.end());
  out.flush();
  err.flush();
  for (const fs::path& path : {folder / kHelper, installed / kHelper}) {
    const int error = HandOverTo(path, words);
    if (error != ENOENT && error != ENOTDIR) {
      throw Error("Cannot run file \"" + path.string() + "\". " + std::strerror(error));
    }
  }
  throw Error(std::string("Cannot find file \"") + kHelper + "\", which draws the sheets, in \"" +
              folder.string() + "\" or in \"" + installed.string() + "\". " +
              std::strerror(ENOENT));
}

}  // namespace

int SheetCommand(const CommandArgs& args, std::ostream& out, std::ostream& err) {
  RunHelper("sheet", args, out, err);
}

int HueSheetCommand(const CommandArgs& args, std::ostream& out, std::ostream& err) {
  RunHelper("hue-sheet", args, out, err);
}

}  // namespace tarvelin
