// SPDX-License-Identifier: MIT
#include "cli/rendered_picture.h"

#include <cerrno>

#include "base/error.h"
#include "cli/embedded_bodies.h"
#include "colour/hue_table.h"
#include "files/body_image.h"
#include "files/item_reader.h"
#include "image/key_out.h"
#include "image/shown_image.h"
#include "preview/export_capture.h"
#include "preview/image_view.h"

namespace tarvelin {

namespace {

// The scene bitmap with body number index, as choosing that body builds it.
TBitmap32 SceneBitmap(int index) {
  TBitmap32 scene(kViewWidth, kViewHeight);
  scene.Clear(kOpaqueBlack);
  scene.Draw(0, 0, DecodeBodyImage(EmbeddedBodyImage(index)));
  return scene;
}

// The window's steps, in the order a user takes them: load, tick "Partial hue"
// with a hue number, move the item, set the slider, switch the draw mode.
void SetUpItemLayer(const RenderOptions& options, TBitmapLayer& item_layer) {
  TBitmap32& shown = item_layer.Bitmap;
  shown.DrawMode = TDrawMode::dmBlend;
  ReadItemImage(options.item_file, shown);
  const TBitmap32 loaded(shown);
  KeyOutExtremes(shown);

  if (options.hue_number) {
    HueTable table;
    table.LoadHues(*options.hues_file);
    // The window keeps "Partial hue" disabled then; here it was asked for.
    if (!table.HuesLoaded()) throw CannotOpenFileError(*options.hues_file, ENOENT);
    const PartialHue hue{table, *options.hue_number};
    PrepareShownImage(loaded, shown, &hue);
  }

  item_layer.Location = {options.offset_x, options.offset_y, options.offset_x + shown.Width(),
                         options.offset_y + shown.Height()};
  shown.MasterAlpha = static_cast<std::uint8_t>(options.opacity);

  if (options.draw_mode == TDrawMode::dmTransparent) {
    ReadItemImage(options.item_file, shown);
    shown.DrawMode = TDrawMode::dmTransparent;
  }
}

}  // namespace

TBitmap32 RenderPicture(const RenderOptions& options) {
  ImageView view(kViewWidth, kViewHeight, kOpaqueBlack);
  TBitmapLayer& item_layer = view.AddLayer();
  SetUpItemLayer(options, item_layer);

  TBitmap32 picture;
  if (options.preview) {
    view.SetBitmap(SceneBitmap(options.body));
    view.Compose(picture);
    MakeOpaque(picture);
    return picture;
  }
  // The export blackens the base bitmap and moves the slider to 0. The opacity
  // of a fresh load follows the slider, so that always gives full opacity.
  view.Bitmap().SetSize(kViewWidth, kViewHeight);
  view.Bitmap().Clear(kOpaqueBlack);
  item_layer.Bitmap.MasterAlpha = 255;
  view.Compose(picture);
  return CaptureExport(picture);
}

}  // namespace tarvelin
