// SPDX-License-Identifier: MIT
#include <algorithm>
#include <cctype>
#include <optional>
#include <ostream>
#include <set>

#include "cli/argument_scan.h"
#include "cli/commands.h"
#include "cli/message_paths.h"
#include "outfit/client_wardrobe.h"
#include "outfit/worn_layer.h"

namespace tarvelin {

namespace {

// Prints a line for each wearable item in a client's tile data that passes the layer and text
// filters, in order of tile id. WearablesCommand answers a lone --help itself, collects the
// options through a callback of ScanArguments, and returns 2 with the usage on a bad argument
// before it reads the tile data.
constexpr const char* kWearablesUsage =
    "Usage: tarvelin-cli wearables --client DIR [--layer L] [--filter TEXT]\n"
    "Lists the wearable items of the client's tiledata.mul in DIR as \"tile-id layer\n"
    "animation name\" lines: those on layer L (1..24 or a name) with --layer, those\n"
    "whose name holds TEXT (any case) or whose tile id starts with it with --filter.\n";

constexpr CommandOption kOptions[] = {{"--client", true}, {"--layer", true}, {"--filter", true}};

// The lambda takes unsigned char because std::tolower is undefined for negative values other than
// EOF, which bytes above 127 become where char is signed.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Expects filter in lowercase already. Names match anywhere, ids only from their start: by decimal
// id, "12" finds 12 and 120 but not 512.
bool Matches(int tile, const TileRecord& record, const std::string& filter) {
  return Lower(record.name).find(filter) != std::string::npos ||
         Lower(TileIdText(tile)).starts_with(filter) || std::to_string(tile).starts_with(filter);
}

}  // namespace

int WearablesCommand(const CommandArgs& args, std::ostream& out, std::ostream& err) {
  if (args.size() == 1 && args[0] == "--help") {
    out << kWearablesUsage;
    return 0;
  }
  std::optional<std::string> client;
  std::optional<int> layer;
  std::string filter;
  const auto apply = [&](const std::string& name, const std::string& value) -> std::string {
    if (name == "--client") client = AbsolutePath(value);
    if (name == "--filter") filter = Lower(value);
    // Assigns and tests in one step; the name is compared first, so other options leave layer
    // alone.
    if (name == "--layer" && !(layer = ParseLayer(value))) {
      return "--layer takes a layer 1..24 or its name, not \"" + value + "\"";
    }
    return "";
  };
  std::vector<std::string> files;
  std::set<std::string> seen;
  std::string error;
  // When the scan fails, its own message stands: the first condition is false, and the second
  // needs an empty error.
  if (ScanArguments(args, kOptions, apply, files, seen, error) && !files.empty()) {
    error = "takes no file arguments";
  } else if (error.empty() && !client) {
    error = "needs --client DIR";
  }
  if (!error.empty()) {
    err << "tarvelin-cli wearables: " << TerminalText(error) << "\n\n" << kWearablesUsage;
    return 2;
  }
  const TileData tiles = ReadClientTileData(*client);
  for (int tile = 0; tile < tiles.ItemCount(); ++tile) {
    const TileRecord record = tiles.Item(tile);
    // An unset layer lets every wearable item through.
    if (!record.Wearable() || (layer && record.layer != *layer)) continue;
    if (!filter.empty() && !Matches(tile, record, filter)) continue;
    out << TileIdText(tile) << " " << record.layer << " " << record.animation << " "
        << TerminalText(record.name) << "\n";
  }
  return 0;
}

}  // namespace tarvelin
