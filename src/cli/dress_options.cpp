// SPDX-License-Identifier: MIT
#include "cli/dress_options.h"

#include <algorithm>
#include <set>

#include "cli/argument_scan.h"
#include "cli/message_paths.h"
#include "cli/render_options.h"
#include "outfit/outfit_file.h"
#include "outfit/worn_layer.h"

namespace tarvelin {

// Splits the arguments of dress in two: its own options with their values go through ScanArguments
// to ApplyDressOption, and the rest, in their order, go to ParseRenderSettings. Before that second
// parse the render half gains --preview if it lacks it, and --hues when a hue option there needs
// the file. File names gather in one list, which must end up holding ITEM_FILE and OUT_FILE. A
// failure travels as a reason in a string, where empty means none.
const char* const kDressUsage =
    "Usage: tarvelin-cli dress ITEM_FILE OUT_FILE --client DIR [options]\n"
    "Writes the 452 x 294 preview of the item worn on a body of the client in DIR\n"
    "among the client's own clothes, each in the game's layer order and hued as the\n"
    "game hues it; a PNG when OUT_FILE ends in .png, else a 32-bit BMP. The worn\n"
    "items come from the client's tiledata.mul, gump.def and Equipconv.def.\n"
    "  --body B                  0 man, 1 woman, 2 elf man, 3 elf woman, 4 gargoyle\n"
    "                            man, 5 gargoyle woman (default 0)\n"
    "  --skin-hue N              the body under skin hue N (0 is none, the default)\n"
    "  --layer L | --as TILE     the layer the item takes, a number 1..24 or a name\n"
    "                            (robe, shirt, hair, ...), or that of tile TILE, as\n"
    "                            if the item were that tile (default: robe, 22)\n"
    "  --wear TILE[:HUE],...     worn items by tile id (decimal or 0x hex) and hue\n"
    "                            (bit 0x8000 asks for a partial hue)\n"
    "  --outfit FILE             worn items from an outfit file: one \"layer tile-id\n"
    "                            hue\" line each, # comments; --wear items go over it\n"
    "  --hues HUES_FILE          the hues of --hue and the worn items (default: the\n"
    "                            client's hues.mul)\n"
    "  and render's --hue, --offset, --opacity, --mode, --game-view, --full-hue\n"
    "Warnings (items not drawn, a woman shown the men's gump, the item hidden or\n"
    "moved by its margins) are printed; the picture is written all the same.\n";

namespace {

// Each of these takes a value. ParseDressOptions relies on that when it moves the argument after
// the name along with it, so an option without a value cannot simply be added here.
constexpr CommandOption kDressOptions[] = {
    {"--layer", true}, {"--as", true}, {"--wear", true}, {"--outfit", true}, {"--hues", true}};

bool Has(const CommandArgs& args, const char* name) {
  return std::find(args.begin(), args.end(), name) != args.end();
}

bool IsDressOption(const std::string& arg) {
  return std::any_of(std::begin(kDressOptions), std::end(kDressOptions),
                     [&](const CommandOption& option) { return arg == option.name; });
}

// The items of --wear's "TILE[:HUE],...", or nothing for any other text.
std::optional<std::vector<WornItem>> ParseWear(const std::string& text) {
  std::vector<WornItem> items;
  std::size_t from = 0;
  // The comparison includes the end, so that the empty item after a trailing comma is looked at
  // too: for "5," the second pass starts at 2, the size of the text, and hands "" to OutfitNumber
  // instead of dropping it.
  while (from <= text.size()) {
    // After the last comma find returns npos, which min cuts to the size, so the last item runs to
    // the end. In "0x1F03:33,5" the first item spans 0 to 9 and gives tile 0x1F03 with hue 33; the
    // second spans 10 to 11 and gives tile 5 with hue 0.
    const std::size_t end = std::min(text.find(',', from), text.size());
    const std::string item = text.substr(from, end - from);
    const std::size_t colon = item.find(':');
    const std::optional<int> tile = OutfitNumber(item.substr(0, colon), 0xFFFF);
    // No colon means hue 0, but a colon with nothing after it is still handed to OutfitNumber.
    const std::optional<int> hue =
        colon == std::string::npos ? 0 : OutfitNumber(item.substr(colon + 1), 0xFFFF);
    if (!tile || !hue) return std::nullopt;
    // The limit 0xFFFF given above is what makes the hue fit 16 bits.
    items.push_back({*tile, static_cast<std::uint16_t>(*hue)});
    from = end + 1;
  }
  return items;
}

// Stores one option and returns "" when its value is accepted, else the reason.
std::string ApplyDressOption(const std::string& name, const std::string& value,
                             DressOptions& options) {
  if (name == "--layer") {
    options.layer = ParseLayer(value);
    if (!options.layer) return "--layer takes a layer 1..24 or its name, not \"" + value + "\"";
  } else if (name == "--as") {
    options.as_tile = OutfitNumber(value, 0xFFFF);
    if (!options.as_tile) return "--as takes a tile id 0..0xFFFF, not \"" + value + "\"";
  } else if (name == "--wear") {
    const auto items = ParseWear(value);
    if (!items) return "--wear takes TILE[:HUE],... with numbers 0..0xFFFF, not \"" + value + "\"";
    options.wear = *items;
  } else if (name == "--outfit") {
    options.outfit_file = AbsolutePath(value);
  } else if (name == "--hues") {
    // Kept as typed, unlike --outfit, because it may still be passed to the render parser as an
    // argument.
    options.render.hues_file = value;
  }
  return "";
}

}  // namespace

std::optional<DressOptions> ParseDressOptions(const CommandArgs& args, std::string& error) {
  DressOptions options;
  CommandArgs dress_args, render_args;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (!IsDressOption(args[i])) {
      render_args.push_back(args[i]);
      continue;
    }
    dress_args.push_back(args[i]);
    // The next argument is taken as the value whatever it looks like. A name in last place goes
    // alone, which leaves its lack of a value to ScanArguments.
    if (i + 1 < args.size()) dress_args.push_back(args[++i]);
  }
  std::vector<std::string> files;
  std::set<std::string> seen;
  const auto apply = [&](const std::string& name, const std::string& value) {
    return ApplyDressOption(name, value, options);
  };
  if (!ScanArguments(dress_args, kDressOptions, apply, files, seen, error)) return std::nullopt;
  if (options.layer && options.as_tile) {
    error = "--layer and --as both give the item's layer; give one";
    return std::nullopt;
  }
  // The dressed picture is always the preview.
  if (!Has(render_args, "--preview")) render_args.push_back("--preview");
  // The worn items take their hues from --hues too, so it may come alone here.
  const std::optional<std::string> hues_file = options.render.hues_file;
  const bool render_hues = Has(render_args, "--hue") || Has(render_args, "--skin-hue");
  // Passed on only beside a hue option; otherwise the file is held back here and set on the parsed
  // result below.
  if (hues_file && render_hues) render_args.insert(render_args.end(), {"--hues", *hues_file});
  std::optional<RenderOptions> render = ParseRenderSettings(render_args, files, error);
  if (!render) return std::nullopt;
  if (hues_file && !render_hues) render->hues_file = AbsolutePath(*hues_file);
  if (!render->client) {
    error = "needs --client DIR: the worn items are the client's";
  } else if (files.size() != 2) {
    // dress_args holds nothing but options and their values, so the file names come from the
    // render half, and their count is known only after its parse.
    error = "expects ITEM_FILE and OUT_FILE";
  }
  // Relies on error being empty on entry, as it is when ParseCommandArgs calls.
  if (!error.empty()) return std::nullopt;
  render->item_file = AbsolutePath(files[0]);
  render->out_file = AbsolutePath(files[1]);
  // Replaces all of options.render, including the hues file the scan stored there. That name
  // survives through the copy in hues_file, which has reached render by one of the two routes
  // above.
  options.render = std::move(*render);
  return options;
}

}  // namespace tarvelin
