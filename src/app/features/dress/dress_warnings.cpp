// SPDX-License-Identifier: MIT
#include "app/features/dress/dress_warnings.h"

#include "app/features/dress/czech_layer_names.h"
#include "outfit/gump_choice.h"
#include "outfit/worn_layer.h"

namespace tarvelin {

namespace {

using Kind = OutfitWarning::Kind;

// "0x1F03 „robe“", or the tile id alone when tiledata.mul has no record of it.
QString ItemName(int tile, const TileData& tiles, TileRecord& record, bool& has_record) {
  const QString id = QString::fromStdString(TileIdText(tile));
  has_record = tile < tiles.ItemCount();
  if (!has_record) return id;
  record = tiles.Item(tile);
  return record.name.empty() ? id : id + " „" + QString::fromStdString(record.name) + "“";
}

// The worn layer that covers layer, as the game hides it.
QString CoveringLayer(const TileData& tiles, const Outfit& outfit) {
  for (const WornItem& item : outfit.worn) {
    if (item.tile >= tiles.ItemCount()) continue;
    const int cover = tiles.Item(item.tile).layer;
    if (LayerCovers(cover, outfit.item_layer)) return CzechLayerName(cover);
  }
  return "jiná vrstva";
}

QString CzechText(const OutfitWarning& warning, const TileData& tiles, const Outfit& outfit) {
  TileRecord record;
  bool has_record = false;
  const QString item = ItemName(warning.tile, tiles, record, has_record);
  switch (warning.kind) {
    case Kind::kNotDrawn:
      if (!has_record || !record.Wearable() || !IsWornLayer(record.layer)) {
        return item + " se nekreslí: není to nositelný předmět s vrstvou.";
      }
      return item + " se nekreslí: tělo pro něj nemá gump ani jednoho pohlaví.";
    case Kind::kOtherSex:
      return IsWomanBody(outfit.body) ? item + ": žena dostane mužský gump, ženský neexistuje."
                                      : item + ": muž dostane ženský gump, mužský neexistuje.";
    case Kind::kItemHidden:
      return QString("Můj předmět na vrstvě %1 zakrývá %2: ve hře nebude vidět.")
          .arg(LayerCaption(outfit.item_layer), CoveringLayer(tiles, outfit));
    case Kind::kItemMargins:
      return "Můj předmět má nahoře či vlevo průhledné okraje a je posunutý: hra ho umístí jen "
             "podle okrajů, soubor sám se tedy ve hře vykreslí jinde (export posun do okrajů "
             "vloží).";
    case Kind::kHue:
      return item + ": barva není v souboru barev, kreslí se bez ní.";
    case Kind::kClientFile:
      return "Některé řádky souborů .def klienta nejdou přečíst a byly vynechány.";
  }
  return QString::fromStdString(warning.text);
}

}  // namespace

std::vector<DressWarning> CzechWarnings(const std::vector<OutfitWarning>& warnings,
                                        const TileData& tiles, const Outfit& outfit) {
  std::vector<DressWarning> shown;
  for (const OutfitWarning& warning : warnings) {
    shown.push_back({CzechText(warning, tiles, outfit), QString::fromStdString(warning.text)});
  }
  return shown;
}

}  // namespace tarvelin
