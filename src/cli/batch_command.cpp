// SPDX-License-Identifier: MIT
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "base/error.h"
#include "base/utf8_path.h"
#include "cli/batch_options.h"
#include "cli/batch_plan.h"
#include "cli/batch_run.h"
#include "cli/command_args.h"
#include "cli/commands.h"
#include "cli/hue_file.h"
#include "cli/message_paths.h"

namespace tarvelin {

namespace {

void MakeOutFolder(const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(Utf8Path(folder), error);
  if (error || !std::filesystem::is_directory(Utf8Path(folder))) {
    const int reason = error ? error.value() : ENOTDIR;
    throw Error("Cannot create folder \"" + folder + "\". " + std::strerror(reason));
  }
}

}  // namespace

int BatchCommand(const CommandArgs& args, std::ostream& out, std::ostream& err) {
  const auto parsed = ParseCommandArgs(args, "batch", kBatchUsage, ParseBatchOptions, out, err);
  const BatchOptions* options = std::get_if<BatchOptions>(&parsed);
  if (options == nullptr) return std::get<int>(parsed);
  const std::vector<BatchItem> items =
      PlanBatch(options->inputs, options->out_folder, options->format, options->recursive);
  // A hue file that cannot be read would fail every item alike: say it once.
  if (options->render.hues_file) ReadHueFile(*options->render.hues_file);
  MakeOutFolder(options->out_folder);

  // The progress line is for a person watching: only on the program's own
  // stderr, and only when that is a terminal.
  const bool progress = &err == &std::cerr && ::isatty(STDERR_FILENO) == 1;
  constexpr const char* kClearLine = "\r\033[K";
  std::size_t failed = 0;
  RunBatch(items, options->render, options->format, options->jobs,
           [&](std::size_t index, const BatchOutcome& outcome) {
             if (progress) err << kClearLine;
             if (!outcome.empty()) {
               ++failed;
               err << TerminalText(items[index].input) << ": " << TerminalText(outcome) << "\n";
             }
             if (progress) {
               err << index + 1 << "/" << items.size() << " "
                   << TerminalText(Utf8Path(items[index].output).filename().string()) << std::flush;
             }
           });
  if (progress) err << kClearLine << std::flush;
  out << items.size() - failed << " of " << items.size() << " items written to "
      << TerminalText(options->out_folder);
  if (failed != 0) out << ", " << failed << " failed";
  out << "\n";
  return failed == 0 ? 0 : 1;
}

}  // namespace tarvelin
