// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>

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
  // read from hues_file; both set or neither.
  std::optional<std::string> hues_file;
  std::optional<std::int32_t> hue_number;
  int offset_x = 0;
  int offset_y = 0;
  int opacity = 255;  // MasterAlpha as the opacity slider sets it
  TDrawMode draw_mode = TDrawMode::dmBlend;
  // Write the preview over body image `body` instead of the export.
  bool preview = false;
  int body = 0;
};

// The render command's usage text.
extern const char* const kRenderUsage;

// The options that args (the arguments after "render") spell, or nothing with
// error set to a one-line reason when they are malformed, out of range,
// repeated, unknown or contradictory.
std::optional<RenderOptions> ParseRenderOptions(const CommandArgs& args, std::string& error);

}  // namespace tarvelin
