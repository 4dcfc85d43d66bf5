// SPDX-License-Identifier: MIT
#include "preview/item_render.h"

#include "preview/client_bodies.h"
#include "preview/item_scene.h"
#include "preview/transparent_export.h"

namespace tarvelin {

void ReachRenderState(ItemScene& scene, const RenderOptions& options, const HueTable& hues,
                      const std::vector<TBitmap32>& built_in) {
  if (options.client) {
    const ClientBodies client = ClientBodies::Read(*options.client);
    // Asked for by its number: no built-in body stands in for it.
    client.RequireBody(options.body);
    scene.SetBodies(client.Bitmaps(hues, options.skin_hue, built_in));
  }
  scene.LoadItem(options.item_file);
  if (options.hue_number) scene.ApplyHueChange(*options.hue_number);
  scene.SetOffsetX(options.offset_x);
  scene.SetOffsetY(options.offset_y);
  scene.PlaceItemLayer();
  scene.SetMasterAlpha(options.opacity);
  if (options.draw_mode == TDrawMode::dmTransparent) scene.ToggleDrawMode();
  scene.SetGameView(options.game_view);
  scene.SetGameHueRule(options.full_hue ? GameHueRule::kFull : GameHueRule::kPartial);
}

TBitmap32 RenderPicture(const RenderOptions& options, const HueTable& hues,
                        const std::vector<TBitmap32>& bodies) {
  // The export shows no body, so its scene is built without them.
  ItemScene scene(hues, options.preview ? bodies : std::vector<TBitmap32>(), kOpaqueBlack);
  ReachRenderState(scene, options, hues, bodies);

  if (options.preview) {
    scene.ChooseBody(options.body);
    TBitmap32 picture;
    scene.ComposePreview(picture);
    MakeOpaque(picture);
    return picture;
  }
  // The export blackens the base bitmap and moves the slider to 0. The opacity
  // of a fresh load follows the slider, so that always gives full opacity.
  scene.FillBase(kOpaqueBlack);
  scene.SetMasterAlpha(255);
  if (options.alpha) return CaptureExportOverTransparent(scene.ItemLayer());
  if (!options.game_view) return scene.CaptureExport();
  // The window's export never shows the game view; here it was asked for, so
  // the preview's picture is captured the way the export captures its own.
  TBitmap32 picture;
  scene.ComposePreview(picture);
  return CaptureExport(picture);
}

}  // namespace tarvelin
