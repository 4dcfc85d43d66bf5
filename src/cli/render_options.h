// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "preview/item_render.h"

namespace tarvelin {

// The render command's usage text.
extern const char* const kRenderUsage;

// The options that args (the arguments after "render") spell, or nothing with
// error set to a one-line reason when they are malformed, out of range,
// repeated, unknown or contradictory.
std::optional<RenderOptions> ParseRenderOptions(const CommandArgs& args, std::string& error);

// Applies render option name (one that ParseRenderOptions takes) with value
// to options: for commands that take some of render's options. Returns "" or
// the reason the value is bad, as ParseRenderOptions gives it.
std::string ApplyRenderOption(const std::string& name, const std::string& value,
                              RenderOptions& options);

// The options of args read as ParseRenderOptions reads them, with every
// argument that is no option appended to files in order and item_file and
// out_file left empty: for commands that take other files than render's two.
// Checks all that ParseRenderOptions checks except the files.
std::optional<RenderOptions> ParseRenderSettings(const CommandArgs& args,
                                                 std::vector<std::string>& files,
                                                 std::string& error);

}  // namespace tarvelin
