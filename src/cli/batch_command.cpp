// SPDX-License-Identifier: MIT
#include <filesystem>
#include <iostream>

#include "base/error.h"
#include "base/safe_file_writer.h"
#include "base/utf8_path.h"
#include "cli/batch_options.h"
#include "cli/batch_plan.h"
#include "cli/batch_run.h"
#include "cli/command_args.h"
#include "cli/commands.h"
#include "cli/freed_memory.h"
#include "cli/hue_file.h"
#include "cli/message_paths.h"
#include "cli/named_faults.h"
#include "cli/out_folder.h"
#include "cli/progress_terminal.h"
#include "cli/rendered_picture.h"

namespace tarvelin {

int BatchCommand(const CommandArgs& args, std::ostream& out, std::ostream& err) {
  const auto parsed = ParseCommandArgs(args, "batch", kBatchUsage, ParseBatchOptions, out, err);
  const BatchOptions* options = std::get_if<BatchOptions>(&parsed);
  if (options == nullptr) return std::get<int>(parsed);
  const BatchPlan plan =
      PlanBatch(options->inputs, options->out_folder, options->format, options->recursive);
  const std::vector<BatchItem>& items = plan.items;
  // Read once for every item: a hue file or client folder that cannot be read
  // would fail every item alike, so it is said once.
  const RenderInputs inputs = ReadRenderInputs(options->render);
  if (options->render.hues_file) RequireHues(inputs.hues, *options->render.hues_file);
  MakeOutFolder(options->out_folder);
  for (const std::string& message : plan.unread_folders) {
    err << TerminalText(FormatErrorMessage(message)) << "\n";
  }

  // The progress line is for a person watching: only on the program's own
  // stderr, and only when that is a terminal.
  const ProgressTerminal terminal;
  const bool progress = &err == &std::cerr && terminal.shown();
  constexpr const char* kClearLine = "\r\033[K";
  std::size_t failed = 0;
  KeepFreedMemoryForTheNextItem();
  NewFilesFlushedTogether flushed_together;
  RunBatch(items, options->render, inputs, options->format, options->jobs,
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
  // Written means on the disk, the new files as much as the replaced ones.
  NamingStreamFaults(options->out_folder,
                     [&] { NewFilesFlushedTogether::Flush(options->out_folder); });
  out << items.size() - failed << " of " << items.size() << " items written to "
      << TerminalText(options->out_folder);
  if (failed != 0) out << ", " << failed << " failed";
  const std::size_t unread = plan.unread_folders.size();
  if (unread != 0) out << ", " << unread << (unread == 1 ? " folder" : " folders") << " not read";
  out << "\n";
  return failed == 0 && unread == 0 ? 0 : 1;
}

}  // namespace tarvelin
