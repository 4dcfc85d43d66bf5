// SPDX-License-Identifier: MIT
#include <optional>
#include <ostream>
#include <set>

#include "base/work_threads.h"
#include "cli/argument_scan.h"
#include "cli/command_args.h"
#include "cli/commands.h"
#include "files/stored_body_images.h"
#include "cli/hue_file.h"
#include "cli/integer_argument.h"
#include "cli/message_paths.h"
#include "cli/named_faults.h"
#include "cli/picture_output.h"
#include "cli/render_options.h"
#include "cli/rendered_picture.h"
#include "sheet/gui_session.h"
#include "sheet/hue_list.h"
#include "sheet/item_sheet.h"
#include "sheet/sheet_layout.h"

namespace tarvelin {

namespace {

// Draws one PNG with a tile for each hue of a list, all showing the same item over the same body.
// ParseSheetOptions fills a SheetOptions and hands the options shared with render to
// ApplyRenderOption. SheetCommand then reads the hue table, checks the list against it, draws and
// writes. The list stays plain text until the table is read, because the highest hue allowed
// depends on that table.
constexpr const char* kSheetUsage =
    "Usage: tarvelin-cli sheet ITEM_FILE OUT_FILE.png --hues HUES_FILE --hue-list LIST\n"
    "                          [--body 0..3] [--columns C] [--offset X,Y] [--opacity M]\n"
    "                          [--game-view [--full-hue]]\n"
    "Writes a PNG of one tile per hue of LIST: the item over body B (default 0) with\n"
    "\"Partial hue\" ticked for that hue, as the preview's 260 x 237 body frame shows\n"
    "it, with the hue number and, when the table names the hue, its name under it.\n"
    "  --hue-list LIST   hue numbers and ranges, as 1,33,100-120 (at most 1000 hues,\n"
    "                    each within the table and 1..2999)\n"
    "  --columns C       tiles per row, 1..64 (default: up to 8)\n"
    "  --offset X,Y      the item's top-left corner, as render takes it (default 0,0)\n"
    "  --opacity M       the opacity slider's opacity, 0..255 (default 255)\n"
    "  --game-view       each tile as the game will draw the item, as render draws it\n"
    "  --full-hue        with --game-view: the full hue instead of the partial one\n";

// The hue number in state stays unset, since the hues come from hue_list. Empty columns mean that
// the number is worked out from the count of hues.
struct SheetOptions {
  RenderOptions state;  // the item file, hue file, body, offsets and opacity
  std::string hue_list;
  std::optional<int> columns;
};

// Options of render that are missing here, such as --mode, --client and --alpha, are not taken, so
// state keeps its defaults for them. A name without a branch of its own in ParseSheetOptions falls
// through to ApplyRenderOption.
constexpr CommandOption kSheetOptions[] = {
    {"--hues", true},   {"--hue-list", true}, {"--body", true},       {"--columns", true},
    {"--offset", true}, {"--opacity", true},  {"--game-view", false}, {"--full-hue", false}};

// Makes its own combination tests, as those of ParseRenderSettings would not fit: they refuse
// --body without --preview and --hues without --hue or --skin-hue, both normal for a sheet.
std::optional<SheetOptions> ParseSheetOptions(const CommandArgs& args, std::string& error) {
  SheetOptions options;
  std::vector<std::string> files;
  std::set<std::string> seen;
  std::optional<std::string> hue_list;
  const auto apply = [&](const std::string& name, const std::string& value) -> std::string {
    if (name == "--hue-list") {
      hue_list = value;
    } else if (name == "--columns") {
      // The message and the usage text spell 64 out, so they change together with kMaxColumns.
      options.columns = IntegerArgument(value, 1, SheetLayout::kMaxColumns);
      if (!options.columns) return "--columns takes an integer within 1..64, not \"" + value + "\"";
    } else if (name == "--body") {
      // The built-in bodies only: the sheet takes no client folder.
      const std::optional<int> body = IntegerArgument(value, 0, kBodyImageCount - 1);
      if (!body) return "--body takes 0, 1, 2 or 3, not \"" + value + "\"";
      options.state.body = *body;
    } else {
      return ApplyRenderOption(name, value, options.state);
    }
    return "";
  };
  if (!ScanArguments(args, kSheetOptions, apply, files, seen, error)) return std::nullopt;
  if (files.size() != 2) {
    error = "expects ITEM_FILE and OUT_FILE";
  } else if (FormatOfFileName(files[1]) != PictureFormat::kPng) {
    error = "the sheet is a PNG, so OUT_FILE must end in .png";
  } else if (!options.state.hues_file || !hue_list) {
    error = "--hues and --hue-list name the hue file and the hues to show";
  } else if (options.state.full_hue && !options.state.game_view) {
    error = "--full-hue is the hue rule of --game-view";
  }
  // Past this point hues_file and hue_list are known to be set, which the dereferences below need.
  if (!error.empty()) return std::nullopt;
  options.state.item_file = AbsolutePath(files[0]);
  options.state.out_file = AbsolutePath(files[1]);
  options.state.hues_file = AbsolutePath(*options.state.hues_file);
  options.hue_list = *hue_list;
  return options;
}

}  // namespace

int SheetCommand(const CommandArgs& args, std::ostream& out, std::ostream& err) {
  const auto parsed = ParseCommandArgs(args, "sheet", kSheetUsage, ParseSheetOptions, out, err);
  const SheetOptions* options = std::get_if<SheetOptions>(&parsed);
  if (options == nullptr) return std::get<int>(parsed);
  std::string error;
  // Read outside the NamingStreamFaults call below, which would put the item file's name on a
  // fault of the hue file.
  const HueTable table = ReadHueFile(*options->state.hues_file);
  const std::optional<std::vector<std::int32_t>> hues =
      ParseHueList(options->hue_list, SheetMaxHue(table), error);
  // A bad list is an argument error with status 2, though it shows only after the hue file was
  // read.
  if (!hues) {
    err << "tarvelin-cli sheet: --hue-list: " << TerminalText(error) << "\n";
    return 2;
  }
  const int columns =
      options->columns.value_or(DefaultSheetColumns(static_cast<int>(hues->size())));
  // Created only once the arguments and the hue list have passed, and alive until the function
  // returns, so it spans the drawing and the writing.
  const GuiSession gui;
  const TBitmap32 sheet = NamingStreamFaults(options->state.item_file, [&] {
    return DrawItemSheet(options->state, table, EmbeddedBodies(), *hues, columns, DefaultJobs());
  });
  // The last argument is the alpha choice, as in RenderCommand; a sheet is written without alpha.
  WritePicture(sheet, options->state.out_file, PictureFormat::kPng, false);
  return 0;
}

}  // namespace tarvelin
