// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "preview/item_render.h"

namespace tarvelin {

// The arguments of put-gump and put-gumps.
struct PutOptions {
  std::optional<std::string> client;    // --client DIR
  std::optional<std::string> external;  // --external DIR
  // The render options the item is exported with; item_file is left empty.
  RenderOptions render;
  std::vector<std::string> files;  // the arguments that are no options, in order
};

// The render options of the window's state that a put takes.
extern const char* const kPutRenderOptionsUsage;

// The options of args, paths made absolute, or nothing with error set to a
// one-line reason: an unknown or repeated option, a bad value, neither --client
// nor --external, or render options that do not go together.
std::optional<PutOptions> ParsePutOptions(const CommandArgs& args, std::string& error);

// The gump id text spells, decimal or 0x-hex, when it is a whole integer
// (of any size: the put refuses one outside 0..65535).
std::optional<std::int64_t> GumpIdOfText(const std::string& text);

}  // namespace tarvelin
