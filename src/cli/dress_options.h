// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "outfit/outfit.h"
#include "preview/item_render.h"

namespace tarvelin {

// The dress command's usage text.
extern const char* const kDressUsage;

// What the arguments after "dress" spell: the render options of the preview
// (with --client, always the preview), and the outfit.
struct DressOptions {
  RenderOptions render;
  std::optional<int> layer;    // --layer: the item's layer
  std::optional<int> as_tile;  // --as: the tile the item stands for
  std::vector<WornItem> wear;  // --wear, in order
  std::optional<std::string> outfit_file;
};

// The options of args, or nothing with error set to a one-line reason when
// they are malformed, repeated, unknown or contradictory (as the render
// command's, and --layer with --as, a dress without --client).
std::optional<DressOptions> ParseDressOptions(const CommandArgs& args, std::string& error);

}  // namespace tarvelin
