// SPDX-License-Identifier: MIT
#include "app/features/dress/worn_row.h"

#include <QCompleter>
#include <QLineEdit>

#include "app/bitmap_image.h"
#include "app/features/dress/layer_names.h"
#include "image/hue_strip.h"
#include "outfit/outfit_file.h"

namespace tarvelin {

namespace {

// Keeps one layer's row of widgets in step with tile_, which holds the worn tile; the combo box
// only mirrors it through ShowTile. A pick from the list goes straight to TakeTile, typed text
// goes through TypedTile first, and Changed follows only if the tile differs. The hue and the
// ticks have no second copy: Item reads them from their widgets. SetItem, SetShown and ShowTile
// raise setting_ while they touch the widgets, which keeps the handlers from reporting the
// program's own changes.
const QString kNone = QString::fromUtf8("—");
// The item data of the entry kNone.
constexpr int kNoTile = -1;

}  // namespace

WornRow::WornRow(int layer, const HueTable& hues, QGridLayout& grid, int row, QWidget* parent)
    : QObject(parent),
      layer_(layer),
      hues_(hues),
      caption_(new QLabel(parent)),
      item_(new QComboBox(parent)),
      hue_(new QSpinBox(parent)),
      strip_(new QLabel(parent)),
      partial_(new QCheckBox(parent)),
      shown_(new QCheckBox(parent)) {
  item_->setEditable(true);
  // Enter must not add the typed text as an entry: it would carry no tile, and its data would read
  // as tile 0.
  item_->setInsertPolicy(QComboBox::NoInsert);
  item_->setMinimumContentsLength(22);
  // Typing finds an entry by any part of its label: a name or a tile id.
  auto* completer = new QCompleter(item_->model(), item_);
  completer->setFilterMode(Qt::MatchContains);
  completer->setCaseSensitivity(Qt::CaseInsensitive);
  completer->setCompletionMode(QCompleter::PopupCompletion);
  item_->setCompleter(completer);
  hue_->setRange(0, kMaxHueNumber);
  strip_->setFixedSize(kHueStripWidth, kHueStripHeight);
  shown_->setChecked(true);
  RetranslateTexts();
  SetWearables({});
  UpdateStrip();

  int column = 0;
  for (QWidget* widget : {static_cast<QWidget*>(caption_), static_cast<QWidget*>(item_),
                          static_cast<QWidget*>(hue_), static_cast<QWidget*>(strip_),
                          static_cast<QWidget*>(partial_), static_cast<QWidget*>(shown_)}) {
    grid.addWidget(widget, row, column++);
  }

  connect(item_, &QComboBox::activated, this,
          [this](int index) { TakeTile(item_->itemData(index).toInt()); });
  // Also fires when the field merely loses focus; TakeTile then finds the tile unchanged and
  // reports nothing.
  connect(item_->lineEdit(), &QLineEdit::editingFinished, this, &WornRow::TakeTypedText);
  // The strip follows the program's changes too, so SetItem needs no redraw of its own; only the
  // signal is held back.
  connect(hue_, &QSpinBox::valueChanged, this, [this] {
    UpdateStrip();
    if (!setting_) emit Changed();
  });
  for (QCheckBox* box : {partial_, shown_}) {
    connect(box, &QCheckBox::toggled, this, [this] {
      if (!setting_) emit Changed();
    });
  }
}

void WornRow::RetranslateTexts() {
  caption_->setText(LayerCaption(layer_));
  ShowCaptionTip();
  item_->setToolTip(
      tr("Předmět klienta na této vrstvě: vyberte nebo pište jméno či číslo dlaždice"));
  hue_->setToolTip(tr("Číslo barvy předmětu (0 = žádná)"));
  partial_->setText(tr("částečně"));
  partial_->setToolTip(
      tr("Obarvit jen šedé pixely, jako hra u předmětů s příznakem částečné barvy"));
  shown_->setText(tr("zobrazit"));
  shown_->setToolTip(tr("Ukázat předmět na panáčkovi"));
}

void WornRow::SetWearables(const std::vector<Wearable>& wearables) {
  setting_ = true;
  item_->clear();
  item_->addItem(kNone, kNoTile);
  for (const Wearable& wearable : wearables) item_->addItem(wearable.label, wearable.tile);
  setting_ = false;
  // tile_ outlived the clearing: it is selected in the new list, or written as an id if the list
  // lacks it.
  ShowTile();
}

std::optional<WornItem> WornRow::Item() const {
  if (!tile_) return std::nullopt;
  const int hue = hue_->value() | (partial_->isChecked() ? kPartialHueBit : 0);
  return WornItem{*tile_, static_cast<std::uint16_t>(hue)};
}

void WornRow::SetItem(std::optional<WornItem> item) {
  setting_ = true;
  tile_ = item ? std::optional<int>(item->tile) : std::nullopt;
  // A hue of 0x8021 becomes number 0x21 with the tick set, and Item joins them to 0x8021 again.
  hue_->setValue(item ? item->hue & kMaxHueNumber : 0);
  partial_->setChecked(item && (item->hue & kPartialHueBit) != 0);
  setting_ = false;
  ShowTile();
}

void WornRow::SetShown(bool shown) {
  setting_ = true;
  shown_->setChecked(shown);
  setting_ = false;
}

// Only disables the widgets: tile_ and the hue stay, so Item still returns them.
void WornRow::SetTakenByItem(bool taken) {
  for (QWidget* widget : {static_cast<QWidget*>(item_), static_cast<QWidget*>(hue_),
                          static_cast<QWidget*>(partial_), static_cast<QWidget*>(shown_)}) {
    widget->setEnabled(!taken);
  }
  taken_ = taken;
  ShowCaptionTip();
}

void WornRow::ShowCaptionTip() {
  caption_->setToolTip(taken_ ? tr("Tuto vrstvu má můj předmět") : QString());
}

void WornRow::UpdateStrip() {
  strip_->setPixmap(QPixmap::fromImage(ToOpaqueImage(MakeHueStrip(hues_, hue_->value()))));
}

// kNoTile means that no item was asked for, nullopt that the text names no single entry.
std::optional<int> WornRow::TypedTile(const QString& text) const {
  const QString typed = text.trimmed();
  if (typed.isEmpty() || typed == kNone) return kNoTile;
  const int exact = item_->findText(typed, Qt::MatchFixedString);
  if (exact >= 0) return item_->itemData(exact).toInt();
  // A number is not looked up in the list, so a tile outside the wearables can be worn.
  if (const auto tile = OutfitNumber(typed.section(' ', 0, 0).toStdString(), 0xFFFF)) return tile;
  std::optional<int> found;
  // Starts past kNone. With "Long robe" and "Short robe", "robe" matches twice and gives nothing,
  // while "short" gives the second.
  for (int i = 1; i < item_->count(); ++i) {
    if (!item_->itemText(i).contains(typed, Qt::CaseInsensitive)) continue;
    if (found) return std::nullopt;
    found = item_->itemData(i).toInt();
  }
  return found;
}

void WornRow::TakeTypedText() {
  if (setting_) return;
  if (const std::optional<int> tile = TypedTile(item_->currentText())) {
    TakeTile(*tile);
  } else {
    ShowTile();
  }
}

void WornRow::TakeTile(int chosen) {
  const std::optional<int> tile = chosen == kNoTile ? std::nullopt : std::optional<int>(chosen);
  const bool changed = tile != tile_;
  tile_ = tile;
  // Runs even for the same tile, to replace what was typed with the entry's label. Changed comes
  // last, so its receivers find the row complete.
  ShowTile();
  if (changed) emit Changed();
}

void WornRow::ShowTile() {
  setting_ = true;
  const int index = item_->findData(tile_.value_or(kNoTile));
  if (index >= 0) {
    item_->setCurrentIndex(index);
  } else {
    item_->setCurrentIndex(-1);
    // tile_ has a value here, since kNoTile is found at entry 0. The text must follow
    // setCurrentIndex(-1), which empties the field.
    item_->setEditText(QString::fromStdString(TileIdText(*tile_)));
  }
  setting_ = false;
}

}  // namespace tarvelin
