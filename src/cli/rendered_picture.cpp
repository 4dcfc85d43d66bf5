// SPDX-License-Identifier: MIT
#include "cli/rendered_picture.h"
#include "cli/hue_file.h"

#include <cerrno>
#include <optional>
#include <string>

#include "base/error.h"
#include "cli/embedded_bodies.h"
#include "colour/hue_table.h"
#include "files/body_image.h"
#include "gumps/container/client_folder.h"

namespace tarvelin {

namespace {

// The hue table of the options: HUES_FILE, or for a skin hue without it the
// client folder's hues.mul, as the window falls back to it.
void LoadHueTable(const RenderOptions& options, HueTable& hues) {
  std::optional<std::string> file = options.hues_file;
  if (!file && options.skin_hue != 0) {
    file = FindClientFile(*options.client, "hues.mul");
    if (!file) throw CannotOpenFileError(*options.client + "/hues.mul", ENOENT);
  }
  if (!file) return;
  // The window keeps "Partial hue" disabled then; here it was asked for.
  hues = LoadAskedHueFile(*file);
}

}  // namespace

// Decoded once per process: batch and sheet render many items.
const std::vector<TBitmap32>& EmbeddedBodies() {
  static const std::vector<TBitmap32> bodies = [] {
    std::vector<TBitmap32> decoded;
    for (int index = 0; index < kBodyImageCount; ++index) {
      decoded.push_back(DecodeBodyImage(EmbeddedBodyImage(index)));
    }
    return decoded;
  }();
  return bodies;
}

TBitmap32 RenderPicture(const RenderOptions& options) {
  HueTable hues;
  LoadHueTable(options, hues);
  return RenderPicture(options, hues, EmbeddedBodies());
}

}  // namespace tarvelin
