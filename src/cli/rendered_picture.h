// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "image/bitmap32.h"
#include "preview/item_render.h"

namespace tarvelin {

// The body images built into the program, decoded once per process, in the
// order of the body choices.
const std::vector<TBitmap32>& EmbeddedBodies();

// RenderPicture with the built-in body images and the hue table of
// options.hues_file, or for a skin hue without it the client folder's
// hues.mul, as the window falls back to it. Raises Error with the reader's
// message when the item, hue file or client folder cannot be read, and
// ClientBodies' errors for a missing body gump or a skin hue the hue file lacks.
TBitmap32 RenderPicture(const RenderOptions& options);

}  // namespace tarvelin
