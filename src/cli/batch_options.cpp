// SPDX-License-Identifier: MIT
#include "cli/batch_options.h"

#include "cli/message_paths.h"

#include <algorithm>
#include <set>

#include "base/safe_file_writer.h"
#include "base/work_threads.h"
#include "cli/integer_argument.h"

namespace tarvelin {

// Splits the batch command line in two: the options read here, and the rest, which
// ParseRenderSettings reads together with the inputs. ParseBatchOptions walks args once, then
// checks what both halves gave against each other; a fault ends it with error set and no options
// returned. The usage text spells out limits and defaults that code holds elsewhere, so the two
// have to change together.
const char* const kBatchUsage =
    "Usage: tarvelin-cli batch ITEM_OR_FOLDER... --out DIR [options] [render options]\n"
    "Renders each item file given, and each .bmp and .png file in the folders given,\n"
    "as `render` does, to DIR/NAME.bmp or DIR/NAME.png (DIR is made when missing).\n"
    "Refuses, before writing anything, two items of the same name and an output that\n"
    "would replace one of the inputs. A file that fails, and a folder that cannot be\n"
    "read, is reported and the others go on; the exit status is 1 when any failed.\n"
    "With --recursive, DIR is not looked into when it lies inside a folder given.\n"
    "Every picture is on the disk when the last line (\"N of M items written\") is\n"
    "printed: a file that replaces another is flushed before it takes its place, so\n"
    "the old one stays whole until then; new files are flushed together at the end.\n"
    "A run ended by a signal leaves no temporary files; the pictures it finished stay.\n"
    "  --out DIR           the folder the pictures go to\n"
    "  --format bmp|png    the format of the pictures (default bmp)\n"
    "  --jobs N            render on N threads, 1..256 (default: the number of cores)\n"
    "  --recursive         look for items in the folders' subfolders too\n"
    "The render options (render --help): --hues F --hue N, --offset X,Y, --opacity M,\n"
    "--mode blend|transparent, --preview [--body B], --alpha (with --format png),\n"
    "--game-view [--full-hue].\n";

namespace {

// As many as may write at once with their temporaries still removed on a signal.
constexpr int kMaxJobs = kMaxWritesAtOnce;
// The texts spell the limit as a literal, so a changed kMaxWritesAtOnce stops the build here until
// they are changed too.
static_assert(kMaxJobs == 256, "the usage and the --jobs message say 1..256");

}  // namespace

std::optional<BatchOptions> ParseBatchOptions(const CommandArgs& args, std::string& error) {
  BatchOptions options;
  options.jobs = DefaultJobs();
  std::optional<std::string> out_folder;
  CommandArgs render_args;
  std::set<std::string> seen;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool own = arg == "--out" || arg == "--format" || arg == "--jobs" || arg == "--recursive";
    // Values of render options pass through as well, in their order: "--hue 5 --jobs 2" leaves
    // "--hue" and "5" in render_args.
    if (!own) {
      render_args.push_back(arg);
      continue;
    }
    if (!seen.insert(arg).second) {
      error = arg + " is given twice";
      return std::nullopt;
    }
    if (arg == "--recursive") {
      options.recursive = true;
      continue;
    }
    // Keeps args[++i] below within range. The value is taken as it stands, even when it starts
    // with "--", and is not scanned as an option.
    if (i + 1 == args.size()) {
      error = arg + " needs a value";
      return std::nullopt;
    }
    const std::string& value = args[++i];
    if (arg == "--out") {
      out_folder = value;
    } else if (arg == "--format") {
      if (value != "bmp" && value != "png") {
        error = "--format takes bmp or png, not \"" + value + "\"";
        return std::nullopt;
      }
      options.format = value == "png" ? PictureFormat::kPng : PictureFormat::kBmp;
    } else {
      const std::optional<int> jobs = IntegerArgument(value, 1, kMaxJobs);
      if (!jobs) {
        error = "--jobs takes an integer within 1..256, not \"" + value + "\"";
        return std::nullopt;
      }
      options.jobs = *jobs;
    }
  }
  std::optional<RenderOptions> render = ParseRenderSettings(render_args, options.inputs, error);
  if (!render) return std::nullopt;
  // These checks wait until everything is read, since --format png may come after --alpha. An
  // empty --out value counts as none.
  if (options.inputs.empty()) {
    error = "expects at least one ITEM_OR_FOLDER";
  } else if (!out_folder || out_folder->empty()) {
    error = "--out DIR names the folder the pictures go to";
  } else if (render->alpha && options.format != PictureFormat::kPng) {
    error = "--alpha writes RGBA PNG files, so it needs --format png";
  }
  // The checks above set error only on a fault, so the caller has to pass it in empty; text left
  // in it would refuse good arguments.
  if (!error.empty()) return std::nullopt;
  // out_folder holds a value here, as a missing one has already returned.
  options.out_folder = AbsolutePath(*out_folder);
  for (std::string& input : options.inputs) input = AbsolutePath(input);
  options.render = std::move(*render);
  return options;
}

}  // namespace tarvelin
