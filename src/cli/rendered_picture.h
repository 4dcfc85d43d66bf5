// SPDX-License-Identifier: MIT
#pragma once

#include "cli/render_options.h"
#include "image/bitmap32.h"

namespace tarvelin {

// The picture the window would save or show after loading options.item_file
// and reaching the state options names: the 260 x 237 export capture, or with
// options.preview the 452 x 294 preview over the chosen body (a built-in one or
// the client's). With options.game_view the item is drawn as the game will draw
// it (the scene's game view), in either picture. Every pixel is opaque, except
// with options.alpha: the export over transparent then, as
// CaptureExportOverTransparent gives it. Raises Error with the reader's message
// when the item, hue file or client folder cannot be read, and ClientBodies'
// errors for a missing body gump or a skin hue the hue file lacks.
TBitmap32 RenderPicture(const RenderOptions& options);

}  // namespace tarvelin
