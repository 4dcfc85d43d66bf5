// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "colour/hue_table.h"
#include "image/bitmap32.h"
#include "image/draw_mode.h"

namespace tarvelin {

class ItemScene;

// An item at a state of the window: the state to reach after loading item_file,
// and which picture of it to take. Front ends fill it from their arguments or
// their controls; RenderPicture renders it. tarvelin-cli makes the paths
// absolute.
struct RenderOptions {
  std::string item_file;
  // Where a front end writes the picture; RenderPicture does not use it.
  std::string out_file;
  // "Partial hue" ticked with this hue number (already clamped to 0..2999);
  // hues_file names the table a front end reads it from. hue_number needs
  // hues_file, and hues_file needs hue_number or a skin hue.
  std::optional<std::string> hues_file;
  std::optional<std::int32_t> hue_number;
  int offset_x = 0;
  int offset_y = 0;
  int opacity = 255;  // MasterAlpha as the opacity slider sets it
  TDrawMode draw_mode = TDrawMode::dmBlend;
  // Take the preview over body image `body` instead of the export.
  bool preview = false;
  int body = 0;  // 0..3, or 0..5 with a client folder
  // The bodies are the body gumps of this client folder, under skin hue
  // skin_hue (0 is none).
  std::optional<std::string> client;
  std::int32_t skin_hue = 0;
  // Take the export over transparent instead of black, keeping alpha.
  bool alpha = false;
  // Draw the item as the game will (the window's "Jako ve hře"), with the full
  // hue instead of the partial one ("Celý odstín").
  bool game_view = false;
  bool full_hue = false;
};

// Takes scene through the window's steps to the state options names, in the
// order a user takes them: the client folder's bodies under the skin hue, the
// load, "Partial hue", the offsets, the slider, the draw mode and the game
// view. hues is the table the hue numbers look up; built_in the bodies that
// stand in for those a client folder lacks. Raises as RenderPicture.
void ReachRenderState(ItemScene& scene, const RenderOptions& options, const HueTable& hues,
                      const std::vector<TBitmap32>& built_in);

// The picture the window would save or show after loading options.item_file
// and reaching the state options names: the 260 x 237 export capture, or with
// options.preview the 452 x 294 preview over the chosen body; with
// options.game_view the item is drawn as the game will draw it (the scene's
// game view), in either picture. hues is the table
// that options.hue_number and options.skin_hue look up (loaded when either is
// set); bodies are the body images in the order of the body choices, which the
// client folder's replace when options names one; options.body must name one
// (for a preview: the export uses no bodies).
// Every pixel is opaque, except with options.alpha: the export over transparent
// then, as CaptureExportOverTransparent gives it. Raises Error with the
// reader's message when the item file or client folder cannot be read, and
// ClientBodies' errors for a client folder that lacks options.body or a skin
// hue the table lacks.
TBitmap32 RenderPicture(const RenderOptions& options, const HueTable& hues,
                        const std::vector<TBitmap32>& bodies);

}  // namespace tarvelin
