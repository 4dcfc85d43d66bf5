// SPDX-License-Identifier: MIT
#include <ostream>

#include "base/error.h"
#include "cli/command_args.h"
#include "cli/commands.h"
#include "cli/dress_options.h"
#include "cli/hue_file.h"
#include "cli/message_paths.h"
#include "cli/picture_output.h"
#include "cli/rendered_picture.h"
#include "gumps/container/client_folder.h"
#include "outfit/client_wardrobe.h"
#include "outfit/dressed_scene.h"
#include "outfit/outfit_file.h"
#include "preview/item_scene.h"

namespace tarvelin {

namespace {

// The hues of --hues, else the client's hues.mul when it has one.
HueTable DressHues(const RenderOptions& options) {
  std::optional<std::string> file = options.hues_file;
  // The client folder can be dereferenced because ParseDressOptions rejects a dress without
  // --client.
  if (!file) file = FindClientFile(*options.client, "hues.mul");
  // Having neither file is no error here: the table is then a default-constructed one.
  return file ? LoadAskedHueFile(*file) : HueTable();
}

// The outfit the options spell: the outfit file's items, then --wear's, on the
// item's layer from --layer or --as.
Outfit DressOutfit(const DressOptions& options, const ClientWardrobe& wardrobe) {
  Outfit outfit;
  outfit.body = options.render.body;
  outfit.skin_hue = options.render.skin_hue;
  if (options.outfit_file) {
    for (const OutfitLine& line : ReadOutfitFile(*options.outfit_file)) {
      outfit.worn.push_back(line.item);
    }
  }
  // Appended after the file's items, because --wear is meant to go over the outfit file.
  outfit.worn.insert(outfit.worn.end(), options.wear.begin(), options.wear.end());
  // At most one of --layer and --as is set, as ParseDressOptions rejects the pair. With neither,
  // the layer stays at Outfit's own default.
  if (options.layer) outfit.item_layer = *options.layer;
  if (options.as_tile) {
    const TileRecord record = wardrobe.Tiles().Item(*options.as_tile);
    if (!record.Wearable() || !IsWornLayer(record.layer)) {
      throw Error("Tile " + TileIdText(*options.as_tile) +
                  " is no wearable item with a layer, so the item cannot be worn as it");
    }
    outfit.item_layer = record.layer;
    // Unlike --layer, --as passes on the tile id as well as the layer, so the item can stand for
    // that tile.
    outfit.item_tile = *options.as_tile;
  }
  return outfit;
}

}  // namespace

// Reads hues, wardrobe and outfit first, then builds the scene, brings it to the state the render
// options ask for, and lays the clothes on it. The body in the outfit comes from the same render
// options, so scene and clothes agree on it.
int DressCommand(const CommandArgs& args, std::ostream& out, std::ostream& err) {
  const auto parsed = ParseCommandArgs(args, "dress", kDressUsage, ParseDressOptions, out, err);
  const DressOptions* options = std::get_if<DressOptions>(&parsed);
  if (options == nullptr) return std::get<int>(parsed);
  const RenderOptions& render = options->render;
  const HueTable hues = DressHues(render);
  const ClientWardrobe wardrobe = ClientWardrobe::Read(*render.client);
  const Outfit outfit = DressOutfit(*options, wardrobe);

  ItemScene scene(hues, EmbeddedBodies(), kOpaqueBlack);
  ReachRenderState(scene, render, hues, EmbeddedBodies());
  const DressedLayers layers = DressLayers(wardrobe, outfit, hues);
  DressScene(scene, outfit.body, layers);
  TBitmap32 picture;
  ComposeDressedPreview(scene, layers, picture);
  MakeOpaque(picture);

  std::vector<OutfitWarning> warnings = layers.warnings;
  // Looks at the item's bitmap and offsets in the scene, so it has to follow the steps that set
  // them.
  if (auto margins =
          ItemMarginsWarning(scene.ItemLayer().Bitmap, scene.OffsetX(), scene.OffsetY())) {
    warnings.push_back(*margins);
  }
  // Printed before the picture is written, so they appear even when the write throws. They do not
  // change the exit status.
  for (const OutfitWarning& warning : warnings) {
    err << "tarvelin-cli dress: warning: " << TerminalText(warning.text) << "\n";
  }
  WritePicture(picture, render.out_file, FormatOfFileName(render.out_file), false);
  return 0;
}

}  // namespace tarvelin
