// SPDX-License-Identifier: MIT
#include <optional>
#include <ostream>
#include <set>

#include "cli/argument_scan.h"
#include "cli/commands.h"
#include "cli/message_paths.h"
#include "outfit/client_wardrobe.h"
#include "outfit/gump_choice.h"
#include "outfit/outfit_file.h"
#include "outfit/outfit_plan.h"
#include "preview/client_bodies.h"

namespace tarvelin {

namespace {

// Reports how one tile is worn: its tile record, the gump chosen for each body, then the warnings.
// ChooseGump supplies the choice and the steps that led to it, while PlanOutfit is run on an
// outfit of this tile alone just for its warnings. The warnings are gathered in one list and
// printed last, and that list being empty or not decides between status 0 and 3.
constexpr const char* kItemCheckUsage =
    "Usage: tarvelin-cli item-check --client DIR TILE\n"
    "Prints the tiledata.mul record of tile TILE (decimal or 0x hex) of the client in\n"
    "DIR and, for each of the six bodies, the gump the game draws for it and why\n"
    "(Equipconv.def, the other sex's gump, gump.def), then the warnings: an item not\n"
    "drawn on a body, a body shown the other sex's gump, .def lines skipped. Exit\n"
    "status 3 when there are warnings.\n";

constexpr CommandOption kOptions[] = {{"--client", true}};

std::string HexFlags(std::uint64_t flags) {
  // Holds "0x", the 16 digits of a full 64-bit value and the terminator, 19 characters in all.
  // Shorter values are padded to 8 digits: 0x40 prints as 0x00000040.
  char text[24];
  std::snprintf(text, sizeof text, "0x%08llX", static_cast<unsigned long long>(flags));
  return text;
}

}  // namespace

int ItemCheckCommand(const CommandArgs& args, std::ostream& out, std::ostream& err) {
  if (args.size() == 1 && args[0] == "--help") {
    out << kItemCheckUsage;
    return 0;
  }
  std::optional<std::string> client;
  const auto apply = [&](const std::string&, const std::string& value) {
    client = AbsolutePath(value);
    return std::string();
  };
  std::vector<std::string> files;
  std::set<std::string> seen;
  std::string error;
  std::optional<int> tile;
  if (ScanArguments(args, kOptions, apply, files, seen, error)) {
    // The file count is tested before files[0] is read, and tile is assigned within the condition
    // itself. The dereferences of client and tile further down count on each failure here having
    // set error.
    if (!client) {
      error = "needs --client DIR";
    } else if (files.size() != 1 || !(tile = OutfitNumber(files[0], 0xFFFF))) {
      error = "expects one TILE, a tile id 0..0xFFFF";
    }
  }
  if (!error.empty()) {
    err << "tarvelin-cli item-check: " << TerminalText(error) << "\n\n" << kItemCheckUsage;
    return 2;
  }
  const ClientWardrobe wardrobe = ClientWardrobe::Read(*client);
  const TileRecord record = wardrobe.Tiles().Item(*tile);
  out << "Tile " << TileIdText(*tile) << " \"" << TerminalText(record.name) << "\": layer "
      << record.layer << " (" << LayerName(record.layer) << "), animation " << record.animation
      << ", flags " << HexFlags(record.flags) << (record.Wearable() ? ", wearable" : "")
      << (record.PartialHue() ? ", hued partially" : ", hued whole") << "\n";

  std::vector<std::string> warnings = wardrobe.FileWarnings();
  for (int body = 0; body < kClientBodyCount; ++body) {
    const GumpChoice choice = ChooseGump(wardrobe, body, record);
    out << BodyName(body) << ": "
        << (choice.gump ? "gump " + std::to_string(*choice.gump) : std::string("not drawn"));
    // The first step opens the bracket and later ones follow a semicolon, so steps a and b print
    // as " (a; b)".
    const char* separator = " (";
    for (const std::string& step : choice.steps) {
      out << separator << step;
      separator = "; ";
    }
    out << ")\n";
    // A fresh outfit for each body, so nothing carries over from the body before.
    Outfit outfit;
    outfit.body = body;
    outfit.worn = {{*tile, 0}};
    outfit.item_layer = 0;
    for (const OutfitWarning& warning : PlanOutfit(wardrobe, outfit).warnings) {
      // The wardrobe's file warnings already head the list, so those of kind kClientFile are left
      // out instead of being repeated for each body.
      if (warning.kind != OutfitWarning::Kind::kClientFile) warnings.push_back(warning.text);
    }
  }
  for (const std::string& warning : warnings) out << "warning: " << TerminalText(warning) << "\n";
  return warnings.empty() ? 0 : 3;
}

}  // namespace tarvelin
