// SPDX-License-Identifier: MIT
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QWidget>
#include <array>
#include <map>
#include <optional>
#include <vector>

#include "app/features/dress/dress_warnings.h"
#include "app/features/dress/wearable_list.h"
#include "app/features/dress/worn_row.h"
#include "colour/hue_table.h"
#include "outfit/outfit_file.h"

namespace tarvelin {

// The window "Oblékání": the "Obléknout" tick, the row "Můj předmět" with the
// layer the artist's item takes (that of a tile id typed, else chosen), a row
// per layer in the game's draw order, the buttons to clear, save and load an
// outfit, and the warnings. It holds the outfit as the user set it; what it
// means for the preview is the feature's.
class DressWindow : public QWidget {
  Q_OBJECT

 public:
  // A window of its own over parent; hues must outlive it.
  DressWindow(const HueTable& hues, QWidget* parent);

  QCheckBox* cbDress;          // "Obléknout"
  QComboBox* cbItemLayer;      // the artist's item's layer, data the layer
  QLineEdit* edItemTile;       // the tile id the artist's item stands for
  QPushButton* btnClear;       // "Svléknout"
  QPushButton* btnSaveOutfit;  // "Uložit oblečení…"
  QPushButton* btnLoadOutfit;  // "Načíst oblečení…"
  QListWidget* lstWarnings;

  WornRow& Row(int layer) { return *rows_.at(layer); }

  // The client's wearables the rows choose among, or null without a client,
  // which disables the window with unavailable as its tooltip.
  void SetWearables(const WearableList* wearables, const QString& unavailable);

  // Every row with an item, shown or not, in draw order, as an outfit file
  // holds them.
  std::vector<OutfitLine> Lines() const;
  // The items of the shown rows other than the artist's item's layer.
  std::vector<WornItem> ShownItems() const;
  // The rows become lines' items, every row shown; rows of no line are empty.
  void SetLines(const std::vector<OutfitLine>& lines);
  std::vector<int> HiddenLayers() const;
  void SetHiddenLayers(const std::vector<int>& layers);

  int ItemLayer() const { return cbItemLayer->currentData().toInt(); }
  std::optional<int> ItemTile() const { return item_tile_; }
  void SetItemLayer(int layer);
  // The tile the artist's item stands for, when it is a wearable of the
  // client; its layer becomes the item's. Nothing clears it.
  void SetItemTile(std::optional<int> tile);

  void ShowWarnings(const std::vector<DressWarning>& warnings);
  // The rows hued again, after the hue table changed.
  void UpdateStrips();

 signals:
  // The user changed a row, the item's layer or its tile.
  void OutfitChanged();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  // The grid's columns: layer, item, hue, strip, partial hue, shown.
  static constexpr int kColumns = 6;

  void RetranslateTexts();
  // The item tile field's tip: what it is for, or why its text was not taken.
  void ShowItemTileTip();
  void TakeItemTile();
  void FollowItemLayer();

  QLabel* order_note_;
  QLabel* item_heading_;  // "Můj předmět"
  QLabel* as_tile_;
  QLabel* on_layer_;
  QLabel* warnings_heading_;
  std::array<QLabel*, kColumns> column_headings_{};
  QWidget* rows_widget_;
  QScrollArea* scroll_;
  std::map<int, WornRow*> rows_;
  std::vector<int> order_;  // the layers in the rows' order
  const WearableList* wearables_ = nullptr;
  std::optional<int> item_tile_;
  QString rejected_tile_text_;  // the tile field's text last not understood
};

}  // namespace tarvelin
