// SPDX-License-Identifier: MIT
#include "cli/rendered_picture.h"

#include <cerrno>
#include <optional>
#include <string>

#include "base/error.h"
#include "cli/hue_file.h"
#include "cli/named_faults.h"
#include "files/body_image.h"
#include "files/stored_body_images.h"
#include "gumps/container/client_folder.h"
#include "preview/client_bodies.h"

namespace tarvelin {

namespace {

// The hue table of the options: HUES_FILE, or for a skin hue without it the
// client folder's hues.mul, as the window falls back to it.
HueTable LoadHueTable(const RenderOptions& options) {
  std::optional<std::string> file = options.hues_file;
  if (!file && options.skin_hue != 0) {
    file = FindClientFile(*options.client, "hues.mul");
    if (!file) throw CannotOpenFileError(*options.client + "/hues.mul", ENOENT);
  }
  if (!file) return HueTable();
  // The window keeps "Partial hue" disabled then; here it was asked for.
  return NamingStreamFaults(*file, [&] { return LoadAskedHueFile(*file); });
}

}  // namespace

// Decoded once per process: sheet renders many items.
const std::vector<TBitmap32>& EmbeddedBodies() {
  static const std::vector<TBitmap32> bodies = [] {
    std::vector<TBitmap32> decoded;
    for (int index = 0; index < kBodyImageCount; ++index) {
      decoded.push_back(DecodeBodyImage(kStoredBodyImages[index]));
    }
    return decoded;
  }();
  return bodies;
}

RenderInputs ReadRenderInputs(const RenderOptions& options) {
  RenderInputs inputs{LoadHueTable(options), {}};
  if (!options.preview) return inputs;
  if (options.client) {
    const ClientBodies client = ClientBodies::Read(*options.client);
    // Asked for by its number: no built-in body stands in for it.
    client.RequireBody(options.body);
    inputs.bodies = client.Bitmaps(inputs.hues, options.skin_hue, EmbeddedBodies());
  } else {
    inputs.bodies = EmbeddedBodies();
  }
  return inputs;
}

TBitmap32 RenderPicture(const RenderOptions& options, const RenderInputs& inputs) {
  // The client's bodies are in inputs already: what is left to read is the item.
  RenderOptions item_only = options;
  item_only.client.reset();
  return NamingStreamFaults(options.item_file,
                            [&] { return RenderPicture(item_only, inputs.hues, inputs.bodies); });
}

}  // namespace tarvelin
