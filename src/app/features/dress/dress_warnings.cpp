// SPDX-License-Identifier: MIT
#include "app/features/dress/dress_warnings.h"

#include <QCoreApplication>

#include "app/features/dress/layer_names.h"
#include "outfit/gump_choice.h"
#include "outfit/worn_layer.h"

namespace tarvelin {

namespace {

using Kind = OutfitWarning::Kind;

// The warnings' texts, translated in a context of their own.
class WarningTexts {
  // Gives the class its own static tr() without making it a QObject, with the quoted name as the
  // translation context.
  Q_DECLARE_TR_FUNCTIONS(tarvelin::DressWarnings)

 public:
  // ItemName runs first for each kind because it also fills record and has_record, which the
  // not-drawn case reads. The switch has no default label; a kind that matches no case falls
  // through to the core's own English text.
  static QString Of(const OutfitWarning& warning, const TileData& tiles, const Outfit& outfit) {
    TileRecord record;
    bool has_record = false;
    const QString item = ItemName(warning.tile, tiles, record, has_record);
    switch (warning.kind) {
      case Kind::kNotDrawn:
        // Two different reasons share this kind. has_record is tested first, as record still holds
        // its defaults when the tile lies past the table's end; such a tile gets the first text
        // too. The second text is left for a real wearable on a worn layer.
        if (!has_record || !record.Wearable() || !IsWornLayer(record.layer)) {
          return tr("%1 se nekreslí: není to nositelný předmět s vrstvou.").arg(item);
        }
        return tr("%1 se nekreslí: tělo pro něj nemá gump ani jednoho pohlaví.").arg(item);
      // The body's sex picks the sentence, and the gump drawn is of the other one: a woman's body
      // means that the man's gump was used.
      case Kind::kOtherSex:
        return IsWomanBody(outfit.body)
                   ? tr("%1: žena dostane mužský gump, ženský neexistuje.").arg(item)
                   : tr("%1: muž dostane ženský gump, mužský neexistuje.").arg(item);
      case Kind::kItemHidden:
        return tr("Můj předmět na vrstvě %1 zakrývá %2: ve hře nebude vidět.")
            .arg(LayerCaption(outfit.item_layer), CoveringLayer(tiles, outfit));
      case Kind::kItemMargins:
        return tr(
            "Můj předmět má nahoře či vlevo průhledné okraje a je posunutý: hra ho umístí "
            "jen podle okrajů, soubor sám se tedy ve hře vykreslí jinde (export posun do "
            "okrajů vloží).");
      case Kind::kHue:
        return tr("%1: barva není v souboru barev, kreslí se bez ní.").arg(item);
      case Kind::kClientFile:
        return tr("Některé řádky souborů .def klienta nejdou přečíst a byly vynechány.");
    }
    return QString::fromStdString(warning.text);
  }

 private:
  // "0x1F03 „robe“", or the tile id alone when tiledata.mul has no record of it.
  static QString ItemName(int tile, const TileData& tiles, TileRecord& record, bool& has_record) {
    // With 100 items in the table, tile 99 has a record and tile 100 has none. A record with an
    // empty name still sets has_record, though only the id is returned.
    const QString id = QString::fromStdString(TileIdText(tile));
    has_record = tile < tiles.ItemCount();
    if (!has_record) return id;
    record = tiles.Item(tile);
    return record.name.empty() ? id : tr("%1 „%2“").arg(id, QString::fromStdString(record.name));
  }

  // The worn layer that covers the artist's item's, as the game hides it.
  static QString CoveringLayer(const TileData& tiles, const Outfit& outfit) {
    // The first covering item in the outfit's order gives the name, even when several cover the
    // layer. Tiles past the table's end are skipped before their record is read.
    for (const WornItem& item : outfit.worn) {
      if (item.tile >= tiles.ItemCount()) continue;
      const int cover = tiles.Item(item.tile).layer;
      if (LayerCovers(cover, outfit.item_layer)) return ShownLayerName(cover);
    }
    return tr("jiná vrstva");
  }
};

}  // namespace

// Gives one entry for each warning, in the same order with repeats kept, so no warnings give an
// empty list.
std::vector<DressWarning> ShownWarnings(const std::vector<OutfitWarning>& warnings,
                                        const TileData& tiles, const Outfit& outfit) {
  std::vector<DressWarning> shown;
  for (const OutfitWarning& warning : warnings) {
    shown.push_back(
        {WarningTexts::Of(warning, tiles, outfit), QString::fromStdString(warning.text)});
  }
  return shown;
}

}  // namespace tarvelin
