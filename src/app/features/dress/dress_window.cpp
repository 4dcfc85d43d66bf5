// SPDX-License-Identifier: MIT
#include "app/features/dress/dress_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "app/features/dress/czech_layer_names.h"
#include "outfit/worn_layer.h"

namespace tarvelin {

namespace {

const char* const kOrderNote =
    "Vrstvy jsou seřazené, jak je kreslí hra, odspodu: plášť nejníž, vlasy, náhrdelník a pás "
    "přes róbu; róba skrývá trup a rukávy, nohavice boty a kalhoty; u některých rukávů je trup "
    "pod nimi. (Jiné nástroje kreslí vlasy a pás pod róbu a nic neskrývají.)";

QLabel* Heading(const char* text, QWidget* parent) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}

}  // namespace

DressWindow::DressWindow(const HueTable& hues, QWidget* parent)
    : QWidget(parent, Qt::Window),
      cbDress(new QCheckBox("Obléknout", this)),
      cbItemLayer(new QComboBox(this)),
      edItemTile(new QLineEdit(this)),
      btnClear(new QPushButton("Svléknout", this)),
      btnSaveOutfit(new QPushButton("Uložit oblečení…", this)),
      btnLoadOutfit(new QPushButton("Načíst oblečení…", this)),
      lstWarnings(new QListWidget(this)) {
  setWindowTitle("Oblékání");
  setObjectName("DressWindow");
  cbDress->setToolTip("Ukázat v náhledu panáčka oblečeného do předmětů klienta");
  auto* note = new QLabel(QString::fromUtf8(kOrderNote), this);
  note->setWordWrap(true);

  for (int layer = kFirstLayer; layer <= kLastLayer; ++layer) {
    cbItemLayer->addItem(LayerCaption(layer), layer);
  }
  edItemTile->setPlaceholderText("číslo dlaždice");
  edItemTile->setToolTip(
      "Dlaždice, za kterou můj předmět stojí: jeho vrstva se vezme z ní (jinak róba 22)");
  auto* item_row = new QHBoxLayout;
  item_row->addWidget(Heading("Můj předmět", this));
  item_row->addWidget(new QLabel("jako dlaždice", this));
  item_row->addWidget(edItemTile);
  item_row->addWidget(new QLabel("na vrstvě", this));
  item_row->addWidget(cbItemLayer, 1);

  auto* rows = new QWidget;
  auto* grid = new QGridLayout(rows);
  int column = 0;
  for (const char* heading : {"Vrstva", "Předmět", "Barva", "", "", ""}) {
    grid->addWidget(Heading(heading, rows), 0, column++);
  }
  int row = 1;
  for (const int layer : DrawOrder(false)) {
    order_.push_back(layer);
    rows_[layer] = new WornRow(layer, hues, *grid, row++, rows);
    connect(rows_[layer], &WornRow::Changed, this, &DressWindow::OutfitChanged);
  }
  auto* scroll = new QScrollArea(this);
  scroll->setWidget(rows);
  scroll->setMinimumWidth(rows->sizeHint().width() + 24);

  auto* buttons = new QHBoxLayout;
  for (QPushButton* button : {btnClear, btnSaveOutfit, btnLoadOutfit}) buttons->addWidget(button);
  buttons->addStretch();
  btnClear->setToolTip("Sundat všechny předměty klienta");
  btnSaveOutfit->setToolTip("Uložit oblečení do souboru (řádek „vrstva dlaždice barva“)");
  btnLoadOutfit->setToolTip("Načíst oblečení ze souboru");
  lstWarnings->setMaximumHeight(96);
  lstWarnings->setWordWrap(true);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(cbDress);
  layout->addWidget(note);
  layout->addLayout(item_row);
  layout->addWidget(scroll, 1);
  layout->addLayout(buttons);
  layout->addWidget(Heading("Upozornění", this));
  layout->addWidget(lstWarnings);
  SetItemLayer(kLayerRobe);

  connect(btnClear, &QPushButton::clicked, this, [this] {
    SetLines({});
    emit OutfitChanged();
  });
  connect(edItemTile, &QLineEdit::editingFinished, this, &DressWindow::TakeItemTile);
  connect(cbItemLayer, &QComboBox::activated, this, [this] {
    FollowItemLayer();
    emit OutfitChanged();
  });
}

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

std::vector<WornItem> DressWindow::ShownItems() const {
  std::vector<WornItem> items;
  for (const int layer : order_) {
    const WornRow& row = *rows_.at(layer);
    if (layer == ItemLayer() || !row.Shown()) continue;
    if (const std::optional<WornItem> item = row.Item()) items.push_back(*item);
  }
  return items;
}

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

void DressWindow::SetHiddenLayers(const std::vector<int>& layers) {
  for (const auto& [layer, row] : rows_) {
    row->SetShown(std::find(layers.begin(), layers.end(), layer) == layers.end());
  }
}

void DressWindow::SetItemLayer(int layer) {
  cbItemLayer->setCurrentIndex(cbItemLayer->findData(IsWornLayer(layer) ? layer : kLayerRobe));
  FollowItemLayer();
}

void DressWindow::SetItemTile(std::optional<int> tile) {
  const std::optional<int> layer = tile && wearables_ ? wearables_->LayerOf(*tile) : std::nullopt;
  item_tile_ = layer ? tile : std::nullopt;
  edItemTile->setText(item_tile_ ? QString::fromStdString(TileIdText(*item_tile_)) : QString());
  if (layer) SetItemLayer(*layer);
}

void DressWindow::TakeItemTile() {
  const QString text = edItemTile->text().trimmed();
  const std::optional<int> typed = OutfitNumber(text.toStdString(), 0xFFFF);
  const std::optional<int> before = item_tile_;
  const int layer_before = ItemLayer();
  SetItemTile(typed);
  const bool understood = text.isEmpty() || item_tile_.has_value();
  edItemTile->setToolTip(
      understood ? QString() : QString("„%1“ není číslo nositelné dlaždice klienta").arg(text));
  if (!understood) edItemTile->setText(text);
  if (item_tile_ != before || ItemLayer() != layer_before) emit OutfitChanged();
}

void DressWindow::FollowItemLayer() {
  for (const auto& [layer, row] : rows_) row->SetTakenByItem(layer == ItemLayer());
  // A tile of another layer no longer says what the item stands for.
  if (item_tile_ && wearables_ && wearables_->LayerOf(*item_tile_) != ItemLayer()) {
    item_tile_.reset();
    edItemTile->clear();
  }
}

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
