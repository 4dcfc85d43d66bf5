// SPDX-License-Identifier: MIT
#include <algorithm>
#include <exception>
#include <optional>
#include <ostream>
#include <set>

#include "cli/argument_scan.h"
#include "cli/commands.h"
#include "cli/hue_file.h"
#include "cli/integer_argument.h"
#include "cli/picture_output.h"
#include "cli/rendered_picture.h"
#include "cli/work_threads.h"
#include "files/png/png_writer.h"
#include "image/hue_number.h"
#include "sheet/gui_session.h"
#include "sheet/hue_list.h"
#include "sheet/sheet_layout.h"
#include "sheet/tile_sheet.h"

namespace tarvelin {

namespace {

constexpr const char* kSheetUsage =
    "Usage: tarvelin-cli sheet ITEM_FILE OUT_FILE.png --hues HUES_FILE --hue-list LIST\n"
    "                          [--body 0..3] [--columns C]\n"
    "Writes a PNG of one tile per hue of LIST: the item over body B (default 0) with\n"
    "\"Partial hue\" ticked for that hue, as the preview's 260 x 237 body frame shows\n"
    "it, with the hue number under it.\n"
    "  --hue-list LIST   hue numbers and ranges, as 1,33,100-120 (at most 1000 hues,\n"
    "                    each within the table and 1..2999)\n"
    "  --columns C       tiles per row, 1..64 (default: up to 8)\n";

struct SheetOptions {
  std::string item_file;
  std::string out_file;
  std::string hues_file;
  std::string hue_list;
  int body = 0;
  std::optional<int> columns;
};

constexpr CommandOption kSheetOptions[] = {
    {"--hues", true}, {"--hue-list", true}, {"--body", true}, {"--columns", true}};

std::optional<SheetOptions> ParseSheetOptions(const CommandArgs& args, std::string& error) {
  SheetOptions options;
  std::vector<std::string> files;
  std::set<std::string> seen;
  std::optional<std::string> hues_file, hue_list;
  const auto apply = [&](const std::string& name, const std::string& value) -> std::string {
    if (name == "--hues") {
      hues_file = value;
    } else if (name == "--hue-list") {
      hue_list = value;
    } else if (name == "--body") {
      const std::optional<int> body = IntegerArgument(value, 0, 3);
      if (!body) return "--body takes 0, 1, 2 or 3, not \"" + value + "\"";
      options.body = *body;
    } else {
      options.columns = IntegerArgument(value, 1, SheetLayout::kMaxColumns);
      if (!options.columns) return "--columns takes an integer within 1..64, not \"" + value + "\"";
    }
    return "";
  };
  if (!ScanArguments(args, kSheetOptions, apply, files, seen, error)) return std::nullopt;
  if (files.size() != 2) {
    error = "expects ITEM_FILE and OUT_FILE";
  } else if (FormatOfFileName(files[1]) != PictureFormat::kPng) {
    error = "the sheet is a PNG, so OUT_FILE must end in .png";
  } else if (!hues_file || !hue_list) {
    error = "--hues and --hue-list name the hue file and the hues to show";
  }
  if (!error.empty()) return std::nullopt;
  options.item_file = files[0];
  options.out_file = files[1];
  options.hues_file = *hues_file;
  options.hue_list = *hue_list;
  return options;
}

// The tile of one hue: the preview's body frame of the render for it.
TBitmap32 HueTile(const SheetOptions& options, std::int32_t hue) {
  RenderOptions render;
  render.item_file = options.item_file;
  render.hues_file = options.hues_file;
  render.hue_number = hue;
  render.preview = true;
  render.body = options.body;
  const TBitmap32 preview = RenderPicture(render);
  TBitmap32 tile(kBodyWidth, kBodyHeight);
  tile.Draw(0, 0, preview);
  return tile;
}

}  // namespace

int SheetCommand(const CommandArgs& args, std::ostream& out, std::ostream& err) {
  if (args.size() == 1 && args[0] == "--help") {
    out << kSheetUsage;
    return 0;
  }
  std::string error;
  const std::optional<SheetOptions> options = ParseSheetOptions(args, error);
  if (!options) {
    err << "tarvelin-cli sheet: " << error << "\n\n" << kSheetUsage;
    return 2;
  }
  const std::int32_t max_hue = std::min(ReadHueFile(options->hues_file).HueCount(), kMaxHueNumber);
  const std::optional<std::vector<std::int32_t>> hues =
      ParseHueList(options->hue_list, max_hue, error);
  if (!hues) {
    err << "tarvelin-cli sheet: --hue-list: " << error << "\n";
    return 2;
  }

  // The tiles are independent renders: one per thread, each owning its pictures.
  std::vector<TBitmap32> tiles(hues->size());
  std::vector<std::exception_ptr> failures(hues->size());
  std::vector<std::string> labels;
  RunInOrder(
      hues->size(), DefaultJobs(),
      [&](std::size_t i) {
        try {
          tiles[i] = HueTile(*options, (*hues)[i]);
        } catch (...) {
          failures[i] = std::current_exception();
        }
      },
      [&](std::size_t i) {
        if (failures[i]) std::rethrow_exception(failures[i]);
        labels.push_back(std::to_string((*hues)[i]));
      });
  const int count = static_cast<int>(tiles.size());
  const GuiSession gui;
  const TBitmap32 sheet =
      ComposeTileSheet(tiles, labels, options->columns.value_or(DefaultSheetColumns(count)));
  WritePngFile(sheet, options->out_file, PngChannels::kRgb);
  return 0;
}

}  // namespace tarvelin
