// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "colour/hue_table.h"
#include "image/bitmap32.h"
#include "preview/item_render.h"

namespace tarvelin {

// The body images built into the program, decoded once per process, in the
// order of the body choices.
const std::vector<TBitmap32>& EmbeddedBodies();

// What the renders of one run share, read once and then only read: the hue
// table and the bodies.
struct RenderInputs {
  HueTable hues;
  // The bodies in choice order for a preview; none for an export, which shows
  // none, so that no body is decoded.
  std::vector<TBitmap32> bodies;
};

// The inputs of options: the hue table of options.hues_file, or for a skin hue
// without it the client folder's hues.mul, as the window falls back to it; and
// with options.preview the client folder's bodies under the skin hue, or the
// built-in ones. Raises Error with the reader's message when the hue file or
// client folder cannot be read, and ClientBodies' errors for a missing body
// gump or a skin hue the hue file lacks.
RenderInputs ReadRenderInputs(const RenderOptions& options);

// The picture of options.item_file rendered with inputs (ReadRenderInputs of
// the same options but for the item and out files). Raises the item reader's
// errors, a stream fault naming the item file.
TBitmap32 RenderPicture(const RenderOptions& options, const RenderInputs& inputs);

}  // namespace tarvelin
