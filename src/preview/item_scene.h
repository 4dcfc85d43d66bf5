// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "colour/colour32.h"
#include "colour/hue_table.h"
#include "image/bitmap32.h"
#include "image/draw_mode.h"
#include "image/game_hue.h"
#include "preview/game_preview.h"
#include "preview/image_view.h"

namespace tarvelin {

// The export capture of a composed picture: its top-left 260 x 237 pixels, each
// made opaque so that the saved file reads back as an opaque item.
TBitmap32 CaptureExport(const TBitmap32& picture);

// The item's world, shared by the window and tarvelin-cli: the preview view
// with its two item layers, the scene bitmap with the chosen body, the offsets,
// the current item file, the hue choice and the magnifier's last point, and the
// steps on them. Each step is one of the window's item steps without its control
// steps (captions, enabling, pumps, dialogs), so that a front end reaches every
// state by calling them in the window's order. Raises the readers' Errors;
// a step that fails leaves the scene as it was unless it says otherwise.
class ItemScene {
 public:
  // A scene for a view of kViewWidth x kViewHeight with the given backdrop, the
  // body images in the order of the body choices and the hue table that hue
  // changes look up. hues must outlive the scene. Builds the scene with body 0
  // and creates the item layers, as start-up does. Without bodies (a scene that
  // only exports) the scene bitmap and the view's base bitmap stay empty, so the
  // view shows its backdrop under the item, until SetBodies and ChooseBody.
  ItemScene(const HueTable& hues, std::vector<TBitmap32> bodies, TColor32 backdrop);
  ItemScene(const ItemScene&) = delete;
  ItemScene& operator=(const ItemScene&) = delete;

  // The preview's model: backdrop, base bitmap, background mode (Tag) and layers.
  ImageView& View() { return view_; }
  const ImageView& View() const { return view_; }
  // The shown item image, drawn by the view, and the loaded one, never drawn.
  TBitmapLayer& ItemLayer() { return *item_layer_; }
  const TBitmapLayer& ItemLayer() const { return *item_layer_; }
  const TBitmapLayer& OriginalLayer() const { return *original_layer_; }
  // The view's size, with the chosen body at its top-left corner; empty in a
  // scene made without bodies until a body is chosen.
  const TBitmap32& SceneBitmap() const { return scene_bitmap_; }
  // The body images, in the order of the body choices.
  const std::vector<TBitmap32>& Bitmap32List() const { return bodies_; }
  int BodyIndex() const { return body_index_; }

  int OffsetX() const { return offset_x_; }
  int OffsetY() const { return offset_y_; }
  bool ItemLoaded() const { return item_loaded_; }
  // The file the item was last chosen, loaded or saved as.
  const std::string& ItemFile() const { return item_file_; }
  // The file the shown item was last read from by LoadItem; a save under
  // another name or a choice that did not load leaves it.
  const std::string& LoadedFile() const { return loaded_file_; }
  // The hue of the last hue change: a hue number when "Partial hue" was ticked.
  const std::optional<std::int32_t>& PartialHueNumber() const { return partial_hue_; }

  // Grows with each step that may change the shown image's pixels (LoadItem,
  // ReloadItem, ApplyHueChange, PreviewHue, RestoreShownImage, ToggleDrawMode), failed ones
  // included: an unchanged count means the pixels are as they were. The
  // opacity (SetMasterAlpha) does not count.
  std::uint64_t ShownRevision() const { return shown_revision_; }

  // The point the magnifier last sampled.
  int MouseX = 0;
  int MouseY = 0;

  // Makes file the current item file without reading it (a confirmed choice, a save).
  void SetItemFile(std::string file);

  // The load: reads file into the shown image, keeps a copy as the loaded image
  // (with the drawing properties the shown image had), enters dmBlend at offset
  // 0, 0 and keys the shown image out. The file becomes the current item file
  // first, so it stays that even when reading fails.
  void LoadItem(const std::string& file);
  // The load of an item that comes from no file (a gump of the client): as
  // LoadItem, with picture's pixels as the file's and name as its name where a
  // file name is shown. The draw-mode switch takes the pixels again from picture
  // while name is the current item file; ReloadItem does nothing for it.
  void LoadItemPicture(const TBitmap32& picture, const std::string& name);

  // The reload, for a loaded file that changed on disk: reads LoadedFile() again
  // and shows it with the user's state kept. The loaded image takes the new pixels;
  // in dmBlend the shown image is rebuilt from them as the hue change does, with
  // PartialHueNumber(); in dmTransparent it is the file as read. The shown image
  // keeps its drawing properties (draw mode, MasterAlpha) and the layer its
  // offsets, re-placed for the new size. Does nothing unless an item is loaded.
  // Raises the readers' Errors; the scene is then unchanged.
  void ReloadItem();

  // The item layer's rectangle from the offsets and the shown image's size.
  void SetOffsetX(int x) { offset_x_ = x; }
  void SetOffsetY(int y) { offset_y_ = y; }
  void PlaceItemLayer();

  // The opacity of the shown image, 0..255, as the slider sets it.
  void SetMasterAlpha(int alpha);

  // The hue change: the shown image becomes a copy of the loaded one, keyed out,
  // recoloured with partial_hue when one is given.
  void ApplyHueChange(std::optional<std::int32_t> partial_hue);
  // Shows the item as ApplyHueChange(n) would, leaving the hue choice as it is:
  // a hue tried for a while, which a reload does not take up.
  void PreviewHue(std::int32_t n);
  // Puts back a shown image kept before a preview, drawing properties and all.
  void RestoreShownImage(TBitmap32 shown);

  // The draw-mode switch: from dmBlend reads the current item file again into
  // the shown image and enters dmTransparent; from dmTransparent enters dmBlend
  // and keys the shown image out. Returns the mode entered. A failed read leaves
  // the mode as it was.
  TDrawMode ToggleDrawMode();

  // Choosing a body: the scene bitmap holds body index on black, the view shows
  // it over a black backdrop in body mode. index must name a body.
  void ChooseBody(int index);
  // Replaces the body images (at least one); the scene keeps its picture until
  // the next ChooseBody.
  void SetBodies(std::vector<TBitmap32> bodies);

  // The view's base bitmap becomes a copy of the scene bitmap.
  void ShowSceneBitmap();
  // The view's base bitmap becomes a copy of the chosen body image itself, on a
  // black backdrop, as an export leaves it.
  void ShowBodyImage();
  // Every pixel of the base bitmap becomes colour; it keeps its size.
  void FillBase(TColor32 colour);

  // The game view, off by default: the preview draws the loaded image as the
  // game will draw it (PrepareGameImage), hued with the hue choice (or the hue
  // PreviewHue tries, until RestoreShownImage) under the game view's rule, in
  // place of the shown image, in the shown image's draw mode and opacity and at
  // its rectangle.
  void SetGameView(bool on) { game_view_ = on; }
  bool GameView() const { return game_view_; }
  // The rule by which the game view applies the hue choice; kPartial by default.
  void SetGameHueRule(GameHueRule rule) { game_rule_ = rule; }
  GameHueRule GameRule() const { return game_rule_; }
  // The difference marks, off by default: the preview shows in MarkedColour each
  // pixel of the item whose game picture differs from the shown image
  // (MarkGameDifferences), over either view; the window blinks them.
  void SetGameMarks(bool on) { game_marks_ = on; }
  bool GameMarks() const { return game_marks_; }

  // The picture the preview shows, kViewWidth x kViewHeight: the view composed,
  // with the game view and the marks when they are on and an item is loaded.
  void ComposePreview(TBitmap32& picture) const;
  // The export capture: the top-left 260 x 237 pixels of the composed view,
  // opaque, whatever the game view and the marks.
  TBitmap32 CaptureExport() const;
  // The picture the window's export saves from the current state: the capture
  // with the base bitmap black and the item at full opacity, as the export's
  // steps leave them; the scene is then put back as it was.
  TBitmap32 ExportedPicture();

 private:
  // The load's steps once the shown image holds the new pixels.
  void TakeLoadedItem(const std::string& name);

  const HueTable& hues_;
  std::vector<TBitmap32> bodies_;
  ImageView view_;
  TBitmapLayer* item_layer_;
  TBitmapLayer* original_layer_;
  TBitmap32 scene_bitmap_;
  int body_index_ = 0;
  int offset_x_ = 0;
  int offset_y_ = 0;
  bool item_loaded_ = false;
  std::string item_file_;
  std::string loaded_file_;
  // The pixels of an item loaded by LoadItemPicture, while its name is the
  // current item file.
  std::optional<TBitmap32> item_picture_;
  std::optional<std::int32_t> partial_hue_;
  std::uint64_t shown_revision_ = 0;
  // Raised at each new loaded image (LoadItem, ReloadItem), so that the game
  // view knows when its picture is out of date.
  std::uint64_t loaded_count_ = 0;
  bool game_view_ = false;
  bool game_marks_ = false;
  GameHueRule game_rule_ = GameHueRule::kPartial;
  // The hue the game view applies: the hue choice, or the one being tried.
  std::optional<std::int32_t> game_hue_;
  mutable GamePreview game_preview_;
};

}  // namespace tarvelin
