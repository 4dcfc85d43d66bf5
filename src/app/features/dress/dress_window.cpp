// SPDX-License-Identifier: MIT
#include "app/features/dress/dress_window.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "app/features/dress/layer_names.h"
#include "outfit/worn_layer.h"

namespace tarvelin {

namespace {

// The label starts without text; RetranslateTexts fills it in.
QLabel* Heading(QWidget* parent) {
  auto* label = new QLabel(parent);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}

}  // namespace

// Builds the widgets in an order the later steps rely on: the layer box and the rows must exist
// before RetranslateTexts writes into them, and SetItemLayer needs the box's entries to find a
// layer. The signals of the tile field and the layer box are connected last, so this setup reports
// no change.
DressWindow::DressWindow(const HueTable& hues, QWidget* parent)
    : QWidget(parent, Qt::Window),
      cbDress(new QCheckBox(this)),
      cbItemLayer(new QComboBox(this)),
      edItemTile(new QLineEdit(this)),
      btnClear(new QPushButton(this)),
      btnSaveOutfit(new QPushButton(this)),
      btnLoadOutfit(new QPushButton(this)),
      lstWarnings(new QListWidget(this)),
      order_note_(new QLabel(this)),
      item_heading_(Heading(this)),
      as_tile_(new QLabel(this)),
      on_layer_(new QLabel(this)),
      warnings_heading_(Heading(this)),
      rows_widget_(new QWidget),
      scroll_(new QScrollArea(this)) {
  setObjectName("DressWindow");
  order_note_->setWordWrap(true);

  // The entries start with empty texts and carry the layer as data, from which RetranslateTexts
  // makes the captions and ItemLayer reads the choice.
  for (int layer = kFirstLayer; layer <= kLastLayer; ++layer)
    cbItemLayer->addItem(QString(), layer);
  auto* item_row = new QHBoxLayout;
  item_row->addWidget(item_heading_);
  item_row->addWidget(as_tile_);
  item_row->addWidget(edItemTile);
  item_row->addWidget(on_layer_);
  item_row->addWidget(cbItemLayer, 1);

  auto* grid = new QGridLayout(rows_widget_);
  for (int column = 0; column < kColumns; ++column) {
    column_headings_[column] = Heading(rows_widget_);
    grid->addWidget(column_headings_[column], 0, column);
  }
  int row = 1;
  // order_ keeps the draw order, while rows_ is a map and runs by layer number. Code whose result
  // depends on the order must walk order_ and look the rows up. Grid row 0 holds the headings, so
  // the layers start at row 1.
  for (const int layer : DrawOrder(false)) {
    order_.push_back(layer);
    rows_[layer] = new WornRow(layer, hues, *grid, row++, rows_widget_);
    connect(rows_[layer], &WornRow::Changed, this, &DressWindow::OutfitChanged);
  }
  // rows_widget_ was created without a parent; the scroll area takes ownership of it here.
  scroll_->setWidget(rows_widget_);

  auto* buttons = new QHBoxLayout;
  for (QPushButton* button : {btnClear, btnSaveOutfit, btnLoadOutfit}) buttons->addWidget(button);
  buttons->addStretch();
  lstWarnings->setMaximumHeight(96);
  lstWarnings->setWordWrap(true);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(cbDress);
  layout->addWidget(order_note_);
  layout->addLayout(item_row);
  layout->addWidget(scroll_, 1);
  layout->addLayout(buttons);
  layout->addWidget(warnings_heading_);
  layout->addWidget(lstWarnings);
  RetranslateTexts();
  SetItemLayer(kLayerRobe);

  // Takes off the rows' items and shows every row again, but leaves the artist's item's layer and
  // tile alone. SetLines itself emits nothing for the window, hence the explicit signal.
  connect(btnClear, &QPushButton::clicked, this, [this] {
    SetLines({});
    emit OutfitChanged();
  });
  connect(edItemTile, &QLineEdit::editingFinished, this, &DressWindow::TakeItemTile);
  // activated comes only from the user's choice, not from setCurrentIndex, so SetItemLayer called
  // from code does not announce a change through here.
  connect(cbItemLayer, &QComboBox::activated, this, [this] {
    FollowItemLayer();
    emit OutfitChanged();
  });
}

void DressWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) RetranslateTexts();
}

// Runs once from the constructor and again on each language change, so every text set here must be
// derivable from the current state. The width is measured last, once the headings and rows have
// their new texts.
void DressWindow::RetranslateTexts() {
  setWindowTitle(tr("Oblékání"));
  cbDress->setText(tr("Obléknout"));
  cbDress->setToolTip(tr("Ukázat v náhledu panáčka oblečeného do předmětů klienta"));
  order_note_->setText(
      tr("Vrstvy jsou seřazené, jak je kreslí hra, odspodu: plášť nejníž, vlasy, náhrdelník a "
         "pás přes róbu; róba skrývá trup a rukávy, nohavice boty a kalhoty; u některých rukávů "
         "je trup pod nimi. (Jiné nástroje kreslí vlasy a pás pod róbu a nic neskrývají.)"));
  item_heading_->setText(tr("Můj předmět"));
  as_tile_->setText(tr("jako dlaždice"));
  on_layer_->setText(tr("na vrstvě"));
  edItemTile->setPlaceholderText(tr("číslo dlaždice"));
  ShowItemTileTip();
  for (int i = 0; i < cbItemLayer->count(); ++i) {
    cbItemLayer->setItemText(i, LayerCaption(cbItemLayer->itemData(i).toInt()));
  }
  column_headings_[0]->setText(tr("Vrstva"));
  column_headings_[1]->setText(tr("Předmět"));
  column_headings_[2]->setText(tr("Barva"));
  for (const auto& [layer, row] : rows_) row->RetranslateTexts();
  btnClear->setText(tr("Svléknout"));
  btnSaveOutfit->setText(tr("Uložit oblečení…"));
  btnLoadOutfit->setText(tr("Načíst oblečení…"));
  btnClear->setToolTip(tr("Sundat všechny předměty klienta"));
  btnSaveOutfit->setToolTip(tr("Uložit oblečení do souboru (řádek „vrstva dlaždice barva“)"));
  btnLoadOutfit->setToolTip(tr("Načíst oblečení ze souboru"));
  warnings_heading_->setText(tr("Upozornění"));
  // The rows are as wide as their texts: the window shows them whole, without
  // a sideways scroll bar.
  rows_widget_->adjustSize();
  scroll_->setMinimumWidth(rows_widget_->sizeHint().width() + 24);
}

void DressWindow::ShowItemTileTip() {
  edItemTile->setToolTip(
      rejected_tile_text_.isEmpty()
          ? tr("Dlaždice, za kterou můj předmět stojí: jeho vrstva se vezme z ní (jinak róba 22)")
          : tr("„%1“ není číslo nositelné dlaždice klienta").arg(rejected_tile_text_));
}

// Keeps the pointer, not a copy, so the list must live until the next call replaces it. Null
// empties the rows' choices, disables the window and takes the tick off, so that nothing stays
// dressed without a client.
void DressWindow::SetWearables(const WearableList* wearables, const QString& unavailable) {
  wearables_ = wearables;
  for (const auto& [layer, row] : rows_) {
    row->SetWearables(wearables ? wearables->OnLayer(layer) : std::vector<Wearable>{});
  }
  setEnabled(wearables != nullptr);
  setToolTip(wearables ? QString() : unavailable);
  if (!wearables) cbDress->setChecked(false);
}

std::vector<OutfitLine> DressWindow::Lines() const {
  std::vector<OutfitLine> lines;
  for (const int layer : order_) {
    if (const std::optional<WornItem> item = rows_.at(layer)->Item())
      lines.push_back({layer, *item});
  }
  return lines;
}

// The artist's item takes the place of whatever its layer's row holds: with the item on layer 22,
// the row's own robe is left out here but still appears in Lines.
std::vector<WornItem> DressWindow::ShownItems() const {
  std::vector<WornItem> items;
  for (const int layer : order_) {
    const WornRow& row = *rows_.at(layer);
    if (layer == ItemLayer() || !row.Shown()) continue;
    if (const std::optional<WornItem> item = row.Item()) items.push_back(*item);
  }
  return items;
}

// Rows are cleared first, so lines need to name only the layers that are worn. If two lines name
// the same layer the later one stays; a layer without a row makes at() throw. Since every row
// becomes shown, hidden layers have to be set after this call.
void DressWindow::SetLines(const std::vector<OutfitLine>& lines) {
  for (const auto& [layer, row] : rows_) {
    row->SetItem(std::nullopt);
    row->SetShown(true);
  }
  for (const OutfitLine& line : lines) rows_.at(line.layer)->SetItem(line.item);
}

std::vector<int> DressWindow::HiddenLayers() const {
  std::vector<int> layers;
  for (const int layer : order_) {
    if (!rows_.at(layer)->Shown()) layers.push_back(layer);
  }
  return layers;
}

// Sets every row, not just the listed ones: an empty list shows them all, and a layer that has no
// row is ignored.
void DressWindow::SetHiddenLayers(const std::vector<int>& layers) {
  for (const auto& [layer, row] : rows_) {
    row->SetShown(std::find(layers.begin(), layers.end(), layer) == layers.end());
  }
}

// A number that is no worn layer falls back to the robe, so the box always gets a layer it can
// look up.
void DressWindow::SetItemLayer(int layer) {
  cbItemLayer->setCurrentIndex(cbItemLayer->findData(IsWornLayer(layer) ? layer : kLayerRobe));
  FollowItemLayer();
}

// The tile is stored before the layer is set, because FollowItemLayer compares the two and would
// drop a tile of another layer. A tile that is no wearable, or any tile while there is no list,
// clears the field and leaves the layer as it was.
void DressWindow::SetItemTile(std::optional<int> tile) {
  const std::optional<int> layer = tile && wearables_ ? wearables_->LayerOf(*tile) : std::nullopt;
  item_tile_ = layer ? tile : std::nullopt;
  edItemTile->setText(item_tile_ ? QString::fromStdString(TileIdText(*item_tile_)) : QString());
  if (layer) SetItemLayer(*layer);
}

// Takes the typed text when editing finishes, which also happens when the field merely loses
// focus; comparing the tile and layer with their earlier values keeps an unchanged field from
// announcing a change. Text that is not accepted still clears the earlier tile, and that counts as
// a change.
void DressWindow::TakeItemTile() {
  const QString text = edItemTile->text().trimmed();
  const std::optional<int> typed = OutfitNumber(text.toStdString(), 0xFFFF);
  const std::optional<int> before = item_tile_;
  const int layer_before = ItemLayer();
  SetItemTile(typed);
  const bool understood = text.isEmpty() || item_tile_.has_value();
  rejected_tile_text_ = understood ? QString() : text;
  ShowItemTileTip();
  // SetItemTile has just emptied the field, so the rejected text is put back for the user to
  // correct.
  if (!understood) edItemTile->setText(text);
  if (item_tile_ != before || ItemLayer() != layer_before) emit OutfitChanged();
}

// Must run after each change of the layer box, so that exactly the row of the item's layer is
// marked as taken. For example, a tile of layer 22 is forgotten when the user picks layer 5.
void DressWindow::FollowItemLayer() {
  for (const auto& [layer, row] : rows_) row->SetTakenByItem(layer == ItemLayer());
  // A tile of another layer no longer says what the item stands for.
  if (item_tile_ && wearables_ && wearables_->LayerOf(*item_tile_) != ItemLayer()) {
    item_tile_.reset();
    edItemTile->clear();
  }
}

// Replaces the whole list; each entry belongs to lstWarnings, whose clear() deletes it on the next
// call.
void DressWindow::ShowWarnings(const std::vector<DressWarning>& warnings) {
  lstWarnings->clear();
  for (const DressWarning& warning : warnings) {
    auto* item = new QListWidgetItem(warning.text, lstWarnings);
    item->setToolTip(warning.detail);
  }
}

void DressWindow::UpdateStrips() {
  for (const auto& [layer, row] : rows_) row->UpdateStrip();
}

}  // namespace tarvelin
