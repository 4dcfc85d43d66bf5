// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "image/draw_mode.h"

namespace tarvelin {

// What `tarvelin-cli render` is asked to do: the window state to reach after
// loading item_file, and which picture to write to out_file. The paths are
// absolute.
struct RenderOptions {
  std::string item_file;
  std::string out_file;
  // "Partial hue" ticked with this hue number (already clamped to 0..2999),
  // read from hues_file; hue_number needs hues_file, and hues_file needs
  // hue_number or a skin hue.
  std::optional<std::string> hues_file;
  std::optional<std::int32_t> hue_number;
  int offset_x = 0;
  int offset_y = 0;
  int opacity = 255;  // MasterAlpha as the opacity slider sets it
  TDrawMode draw_mode = TDrawMode::dmBlend;
  // Write the preview over body image `body` instead of the export.
  bool preview = false;
  int body = 0;  // 0..3, or 0..5 with a client folder
  // The bodies are the body gumps of this client folder, under skin hue
  // skin_hue (0 is none) from hues_file, else from the folder's hues.mul.
  std::optional<std::string> client;
  std::int32_t skin_hue = 0;
  // Write the export over transparent instead of black, keeping alpha (PNG only).
  bool alpha = false;
  // Draw the item as the game will (the window's "Jako ve hře"), with the full
  // hue instead of the partial one ("Celý odstín").
  bool game_view = false;
  bool full_hue = false;
};

// The render command's usage text.
extern const char* const kRenderUsage;

// The options that args (the arguments after "render") spell, or nothing with
// error set to a one-line reason when they are malformed, out of range,
// repeated, unknown or contradictory.
std::optional<RenderOptions> ParseRenderOptions(const CommandArgs& args, std::string& error);

// The options of args read as ParseRenderOptions reads them, with every
// argument that is no option appended to files in order and item_file and
// out_file left empty: for commands that take other files than render's two.
// Checks all that ParseRenderOptions checks except the files.
std::optional<RenderOptions> ParseRenderSettings(const CommandArgs& args,
                                                 std::vector<std::string>& files,
                                                 std::string& error);

}  // namespace tarvelin
