// SPDX-License-Identifier: MIT
#include "preview/item_scene.h"

#include <utility>

#include "files/item_reader.h"
#include "image/key_out.h"
#include "image/shown_image.h"
#include "preview/layer_drawing.h"
#include "preview/view_geometry.h"

namespace tarvelin {

TBitmap32 CaptureExport(const TBitmap32& picture) {
  TBitmap32 capture(kBodyWidth, kBodyHeight);
  capture.Clear(kOpaqueBlack);
  capture.Draw(0, 0, picture);
  MakeOpaque(capture);
  return capture;
}

ItemScene::ItemScene(const HueTable& hues, std::vector<TBitmap32> bodies, TColor32 backdrop)
    : hues_(hues), bodies_(std::move(bodies)), view_(kViewWidth, kViewHeight, backdrop) {
  if (!bodies_.empty()) {
    scene_bitmap_.SetSize(kViewWidth, kViewHeight);
    scene_bitmap_.Clear(0);
    scene_bitmap_.Draw(0, 0, bodies_[0]);
    view_.SetBitmap(scene_bitmap_);
  }
  // The shown layer comes first: being the only visible one, it is the only one drawn.
  item_layer_ = &view_.AddLayer();
  original_layer_ = &view_.AddLayer();
  original_layer_->Visible = false;
  item_layer_->Bitmap.DrawMode = TDrawMode::dmBlend;
}

void ItemScene::SetItemFile(std::string file) {
  item_file_ = std::move(file);
  item_picture_.reset();
}

void ItemScene::LoadItem(const std::string& file) {
  ++shown_revision_;
  SetItemFile(file);
  ReadItemImage(file, item_layer_->Bitmap);
  TakeLoadedItem(file);
}

void ItemScene::LoadItemPicture(const TBitmap32& picture, const std::string& name) {
  ++shown_revision_;
  SetItemFile(name);
  item_picture_ = picture;
  TBitmap32 pixels = picture;
  item_layer_->Bitmap.TakePixels(std::move(pixels));
  TakeLoadedItem(name);
}

void ItemScene::TakeLoadedItem(const std::string& name) {
  TBitmap32& shown = item_layer_->Bitmap;
  TBitmap32& loaded = original_layer_->Bitmap;
  // The loaded image takes the pixels read and keeps the drawing properties the
  // shown one had before; the shown one is made again from it, keyed out.
  loaded.DrawMode = shown.DrawMode;
  loaded.MasterAlpha = shown.MasterAlpha;
  loaded.OuterColor = shown.OuterColor;
  loaded.TakePixels(std::move(shown));
  PrepareShownImage(loaded, shown, nullptr);
  shown.DrawMode = TDrawMode::dmBlend;
  offset_x_ = 0;
  offset_y_ = 0;
  PlaceItemLayer();
  item_loaded_ = true;
  loaded_file_ = name;
  ++loaded_count_;
  game_hue_ = partial_hue_;  // a hue being tried ends with the load
}

void ItemScene::ReloadItem() {
  if (!item_loaded_ || item_picture_) return;
  ++shown_revision_;
  TBitmap32 read;
  ReadItemImage(loaded_file_, read);
  TBitmap32& shown = item_layer_->Bitmap;
  if (shown.DrawMode == TDrawMode::dmTransparent) {
    TBitmap32 as_read = read;
    shown.TakePixels(std::move(as_read));
  } else {
    // Into the shown image's own buffer, which an item of the same size reuses;
    // the step raises only while sizing it, before any change.
    const TDrawMode mode = shown.DrawMode;
    const std::uint8_t alpha = shown.MasterAlpha;
    const TColor32 outer = shown.OuterColor;
    const PartialHue hue{hues_, partial_hue_.value_or(0)};
    PrepareShownImage(read, shown, partial_hue_ ? &hue : nullptr);
    shown.DrawMode = mode;
    shown.MasterAlpha = alpha;
    shown.OuterColor = outer;
  }
  original_layer_->Bitmap.TakePixels(std::move(read));
  ++loaded_count_;
  game_hue_ = partial_hue_;
  PlaceItemLayer();
}

void ItemScene::PlaceItemLayer() {
  const TBitmap32& shown = item_layer_->Bitmap;
  item_layer_->Location = {offset_x_, offset_y_, offset_x_ + shown.Width(),
                           offset_y_ + shown.Height()};
}

void ItemScene::SetMasterAlpha(int alpha) {
  item_layer_->Bitmap.MasterAlpha = static_cast<std::uint8_t>(alpha);
}

void ItemScene::ApplyHueChange(std::optional<std::int32_t> partial_hue) {
  ++shown_revision_;
  partial_hue_ = partial_hue;
  game_hue_ = partial_hue;
  const PartialHue hue{hues_, partial_hue.value_or(0)};
  // Always from the loaded image, with its drawing properties: a hue is never
  // applied over an earlier one.
  PrepareShownImage(original_layer_->Bitmap, item_layer_->Bitmap, partial_hue ? &hue : nullptr);
}

void ItemScene::PreviewHue(std::int32_t n) {
  const std::optional<std::int32_t> choice = partial_hue_;
  ApplyHueChange(n);
  partial_hue_ = choice;
}

void ItemScene::RestoreShownImage(TBitmap32 shown) {
  ++shown_revision_;
  game_hue_ = partial_hue_;
  item_layer_->Bitmap = std::move(shown);
}

TDrawMode ItemScene::ToggleDrawMode() {
  ++shown_revision_;
  TBitmap32& shown = item_layer_->Bitmap;
  if (shown.DrawMode == TDrawMode::dmBlend) {
    // Read again as the file holds it, without key-out; the rectangle stays, so
    // an image of another size is scaled into it.
    if (item_picture_) {
      TBitmap32 pixels = *item_picture_;
      shown.TakePixels(std::move(pixels));
    } else {
      ReadItemImage(item_file_, shown);
    }
    shown.DrawMode = TDrawMode::dmTransparent;
  } else {
    shown.DrawMode = TDrawMode::dmBlend;
    KeyOutExtremes(shown);
  }
  return shown.DrawMode;
}

void ItemScene::ChooseBody(int index) {
  body_index_ = index;
  view_.Color = kOpaqueBlack;
  scene_bitmap_.SetSize(kViewWidth, kViewHeight);
  scene_bitmap_.Clear(kOpaqueBlack);
  scene_bitmap_.Draw(0, 0, bodies_.at(index));
  view_.SetBitmap(scene_bitmap_);
  view_.Tag = kBodyMode;
}

void ItemScene::SetBodies(std::vector<TBitmap32> bodies) {
  if (bodies.empty()) return;
  bodies_ = std::move(bodies);
  if (body_index_ >= static_cast<int>(bodies_.size())) body_index_ = 0;
}

void ItemScene::ShowSceneBitmap() { view_.SetBitmap(scene_bitmap_); }

void ItemScene::ShowBodyImage() {
  view_.Color = kOpaqueBlack;
  view_.SetBitmap(bodies_.at(body_index_));
}

void ItemScene::FillBase(TColor32 colour) { view_.Bitmap().Clear(colour); }

void ItemScene::ComposePreview(TBitmap32& picture) const {
  if (!item_loaded_ || (!game_view_ && !game_marks_)) {
    view_.Compose(picture);
    return;
  }
  // The item layer is the only visible layer (the loaded one never is), so the
  // view's own drawing of the layers is replaced whole.
  view_.ComposeBackground(picture);
  const TBitmapLayer& item = *item_layer_;
  if (!item.Visible) return;
  // Without a hue the rule changes nothing, so it does not make the picture again.
  const GameHueRule rule = game_hue_ ? game_rule_ : GameHueRule::kPartial;
  game_preview_.Update(original_layer_->Bitmap, item.Location, picture, hues_,
                       {loaded_count_, game_hue_, rule});
  if (game_view_) {
    game_preview_.DrawPicture(picture, item.Bitmap);
  } else {
    DrawItemLayer(picture, item.Bitmap, item.Location);
  }
  if (game_marks_) game_preview_.DrawMarks(picture, item.Bitmap, shown_revision_);
}

TBitmap32 ItemScene::CaptureExport() const {
  TBitmap32 capture;
  view_.ComposeCorner(capture, kBodyWidth, kBodyHeight);
  MakeOpaque(capture);
  return capture;
}

TBitmap32 ItemScene::ExportedPicture() {
  const TBitmap32 base = view_.Bitmap();
  TBitmap32& shown = item_layer_->Bitmap;
  const std::uint8_t alpha = shown.MasterAlpha;
  FillBase(kOpaqueBlack);
  shown.MasterAlpha = 255;
  TBitmap32 capture = CaptureExport();
  shown.MasterAlpha = alpha;
  view_.SetBitmap(base);
  return capture;
}

}  // namespace tarvelin
