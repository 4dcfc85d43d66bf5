// SPDX-License-Identifier: MIT
#include <optional>
#include <ostream>
#include <set>

#include "cli/argument_scan.h"
#include "cli/command_args.h"
#include "cli/commands.h"
#include "cli/hue_file.h"
#include "cli/integer_argument.h"
#include "cli/message_paths.h"
#include "cli/picture_output.h"
#include "sheet/gui_session.h"
#include "sheet/hue_sheet.h"

namespace tarvelin {

namespace {

// Draws a range of hues from a hue file as a PNG. Parsing checks only what the arguments show by
// themselves; --from and --to stay text until the table is read, because their upper limit is its
// hue count. Nothing is drawn or written unless both bounds hold. Bad arguments return 2, while
// errors from reading the hue file or writing the PNG leave the command as exceptions.
constexpr const char* kHueSheetUsage =
    "Usage: tarvelin-cli hue-sheet HUES_FILE OUT_FILE.png [--from N] [--to M]\n"
    "Writes a PNG of one row per hue from N to M (default: every hue of the table):\n"
    "its number in decimal and hex and its 32 shades, darkest first.\n";

struct HueSheetOptions {
  std::string hues_file;
  std::string out_file;
  std::optional<std::string> from;
  std::optional<std::string> to;
};

constexpr CommandOption kHueSheetOptions[] = {{"--from", true}, {"--to", true}};

std::optional<HueSheetOptions> ParseHueSheetOptions(const CommandArgs& args, std::string& error) {
  HueSheetOptions options;
  std::vector<std::string> files;
  std::set<std::string> seen;
  // Relies on ScanArguments passing on only the names in kHueSheetOptions: whatever is not --from
  // is stored as --to.
  const auto apply = [&](const std::string& name, const std::string& value) {
    (name == "--from" ? options.from : options.to) = value;
    return std::string();
  };
  if (!ScanArguments(args, kHueSheetOptions, apply, files, seen, error)) return std::nullopt;
  if (files.size() != 2) {
    error = "expects HUES_FILE and OUT_FILE";
  } else if (FormatOfFileName(files[1]) != PictureFormat::kPng) {
    error = "the hue sheet is a PNG, so OUT_FILE must end in .png";
  }
  if (!error.empty()) return std::nullopt;
  options.hues_file = AbsolutePath(files[0]);
  options.out_file = AbsolutePath(files[1]);
  return options;
}

// The hue number of option name's text, within 1..count; nothing with error set.
std::optional<std::int32_t> HueBound(const char* name, const std::string& text, std::int32_t count,
                                     std::string& error) {
  // Both ends are allowed: in a table of 3000 hues, 1 and 3000 pass, while 0 and 3001 are refused.
  const std::optional<int> hue = IntegerArgument(text, 1, count);
  if (!hue) {
    error = std::string(name) + " takes a hue number within 1.." + std::to_string(count) +
            ", the hues of the table, not \"" + text + "\"";
  }
  return hue;
}

}  // namespace

int HueSheetCommand(const CommandArgs& args, std::ostream& out, std::ostream& err) {
  const auto parsed =
      ParseCommandArgs(args, "hue-sheet", kHueSheetUsage, ParseHueSheetOptions, out, err);
  const HueSheetOptions* options = std::get_if<HueSheetOptions>(&parsed);
  if (options == nullptr) return std::get<int>(parsed);
  std::string error;
  // Raises on a table of 0 hues, so count is at least 1 and the default range 1..count holds a
  // hue.
  const HueTable table = ReadHueFile(options->hues_file);
  const std::int32_t count = table.HueCount();
  std::optional<std::int32_t> from = 1, to = count;
  if (options->from) from = HueBound("--from", *options->from, count, error);
  // Skipped when --from has failed, so that error keeps the first message.
  if (from && options->to) to = HueBound("--to", *options->to, count, error);
  // Equal bounds pass and give a sheet of one row.
  if (from && to && *from > *to) error = "--from must not come after --to";
  if (!error.empty()) {
    err << "tarvelin-cli hue-sheet: " << TerminalText(error) << "\n";
    return 2;
  }
  const GuiSession gui;
  // Both bounds are set here, since an empty one comes with an error and has returned above.
  WritePicture(HueSheet(*from, *to).Draw(table), options->out_file, PictureFormat::kPng, false);
  return 0;
}

}  // namespace tarvelin
