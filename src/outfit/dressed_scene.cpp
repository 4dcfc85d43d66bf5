// SPDX-License-Identifier: MIT
#include "outfit/dressed_scene.h"

#include <string>
#include <vector>

namespace tarvelin {

namespace {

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
      if (AlphaOf(over[x]) != 0) row[x] = over[x];
    }
  }
}

std::optional<OutfitWarning> ItemMarginsWarning(const TBitmap32& item) {
  int top = 0;
  while (top < item.Height() && RowIsClear(item, top)) ++top;
  if (top == item.Height()) return std::nullopt;
  int left = 0;
  while (left < item.Width() && ColumnIsClear(item, left)) ++left;
  if (top == 0 && left == 0) return std::nullopt;
  return OutfitWarning{OutfitWarning::Kind::kItemMargins, 0,
                       "The item has " + std::to_string(top) + " transparent rows at its top and " +
                           std::to_string(left) +
                           " columns at its left: the game places a gump by them, so the item "
                           "moves if they are trimmed or it is drawn without them"};
}

}  // namespace tarvelin
