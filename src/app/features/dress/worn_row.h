// SPDX-License-Identifier: MIT
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QObject>
#include <QSpinBox>
#include <optional>
#include <vector>

#include "app/features/dress/wearable_list.h"
#include "colour/hue_table.h"
#include "outfit/outfit.h"

namespace tarvelin {

// The partial-hue bit of a worn item's hue, and the hue number's bits.
inline constexpr std::uint16_t kPartialHueBit = 0x8000;
inline constexpr int kMaxHueNumber = 0x3FFF;

// One layer's row of the window "Oblékání": the worn item, chosen among the
// layer's wearables by name or tile id (or any tile id typed), its hue number
// with the hue's strip and a partial-hue tick, and a tick that shows it.
class WornRow : public QObject {
  Q_OBJECT

 public:
  // Puts the row's widgets into grid's row row. hues must outlive the row.
  WornRow(int layer, const HueTable& hues, QGridLayout& grid, int row, QWidget* parent);

  int Layer() const { return layer_; }

  // The wearables to choose among; the row keeps its item.
  void SetWearables(const std::vector<Wearable>& wearables);

  // The item worn, whether shown or not.
  std::optional<WornItem> Item() const;
  bool Shown() const { return shown_->isChecked(); }
  // Sets the row without Changed.
  void SetItem(std::optional<WornItem> item);
  void SetShown(bool shown);
  // The row of the artist's item's layer wears nothing of the client's.
  void SetTakenByItem(bool taken);
  // Draws the strip again, after the hue table changed.
  void UpdateStrip();
  // Sets the row's texts in the window's language.
  void RetranslateTexts();

  QComboBox* ItemBox() const { return item_; }
  QSpinBox* HueBox() const { return hue_; }
  QCheckBox* PartialBox() const { return partial_; }
  QCheckBox* ShownBox() const { return shown_; }

 signals:
  // The user changed the item, the hue or a tick.
  void Changed();

 private:
  // The tile the typed text names, as an entry's data: an entry's label, a
  // tile id, or the one entry whose label holds it; "" and "—" are the entry
  // of no item. Nothing for other text.
  std::optional<int> TypedTile(const QString& text) const;
  void TakeTypedText();
  // Wears tile, an entry's data.
  void TakeTile(int tile);
  void ShowTile();
  void ShowCaptionTip();

  int layer_;
  const HueTable& hues_;
  QLabel* caption_;
  QComboBox* item_;
  QSpinBox* hue_;
  QLabel* strip_;
  QCheckBox* partial_;
  QCheckBox* shown_;
  std::optional<int> tile_;
  bool taken_ = false;    // the layer is the artist's item's
  bool setting_ = false;  // the row is being set by the program
};

}  // namespace tarvelin
