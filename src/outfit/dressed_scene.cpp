// SPDX-License-Identifier: MIT
#include "outfit/dressed_scene.h"

#include <string>
#include <vector>

namespace tarvelin {

namespace {

// Joins the composed outfit layers with the scene that draws the artist's item. The lower layer
// takes the place of a body image in the scene, so DressScene has to run before
// ComposeDressedPreview for the preview to show the outfit below the item; the upper layer is then
// copied over the finished picture. The same alpha test that decides what is copied also measures
// an item's transparent margins.
bool RowIsClear(const TBitmap32& image, int y) {
  const TColor32* row = image.ScanLine(y);
  for (int x = 0; x < image.Width(); ++x) {
    if (AlphaOf(row[x]) != 0) return false;
  }
  return true;
}

bool ColumnIsClear(const TBitmap32& image, int x) {
  for (int y = 0; y < image.Height(); ++y) {
    if (AlphaOf(image.Pixel(x, y)) != 0) return false;
  }
  return true;
}

}  // namespace

void DressScene(ItemScene& scene, int body, const DressedLayers& layers) {
  // The scene takes a whole list of bodies, so one entry is replaced in a local list; at() raises
  // for a body outside it.
  std::vector<TBitmap32> bodies = scene.Bitmap32List();
  bodies.at(static_cast<std::size_t>(body)) = layers.under;
  scene.SetBodies(std::move(bodies));
  scene.ChooseBody(body);
}

void ComposeDressedPreview(const ItemScene& scene, const DressedLayers& layers,
                           TBitmap32& picture) {
  if (layers.item_hidden) {
    scene.View().ComposeBackground(picture);
  } else {
    scene.ComposePreview(picture);
  }
  const int width = std::min(picture.Width(), layers.over.Width());
  const int height = std::min(picture.Height(), layers.over.Height());
  for (int y = 0; y < height; ++y) {
    const TColor32* over = layers.over.ScanLine(y);
    TColor32* row = picture.ScanLine(y);
    for (int x = 0; x < width; ++x) {
      // A pixel with any alpha replaces the one below whole, without blending.
      if (AlphaOf(over[x]) != 0) row[x] = over[x];
    }
  }
}

std::optional<OutfitWarning> ItemMarginsWarning(const TBitmap32& item, int offset_x, int offset_y) {
  if (offset_x == 0 && offset_y == 0) return std::nullopt;
  int top = 0;
  while (top < item.Height() && RowIsClear(item, top)) ++top;
  // No row has a visible pixel, so there are no margins to speak of. Past this point the column
  // scan is sure to stop at one.
  if (top == item.Height()) return std::nullopt;
  int left = 0;
  while (left < item.Width() && ColumnIsClear(item, left)) ++left;
  return OutfitWarning{
      OutfitWarning::Kind::kItemMargins, 0,
      "The item's file has " + std::to_string(top) + " transparent rows at its top and " +
          std::to_string(left) + " columns at its left, and is shown moved by " +
          std::to_string(offset_x) + "," + std::to_string(offset_y) +
          ": the game places it by those margins alone, so its file as it is lands " +
          "elsewhere in the game (the export keeps the move in its margins)"};
}

}  // namespace tarvelin
