// SPDX-License-Identifier: MIT
#include "app/features/put_gump/put_gump_feature.h"

#include <memory>

#include "app/features/feature_menus.h"
#include "app/file_names.h"
#include "gumps/container/client_folder.h"
#include "gumps/decode/gump_art.h"
#include "gumps/decode/gump_bitmap.h"
#include "gumps/write/gump_encode.h"
#include "gumps/write/gump_put.h"
#include "outfit/tile_data.h"

namespace tarvelin {

namespace {

// Joins the client's gump files to the window in both directions. PutGumpClick gathers what the
// dialog needs into a PutGumpQuestion, has it answered, turns the answers into ids and hands them
// to Put, which writes them and has client_ read the folder again. OpenGumpClick goes the other
// way and loads one gump as the item. EnableMenuItems follows the client folder and the loaded
// item, and both click handlers test the same conditions again before they work.
QString NameList(const std::vector<std::string>& paths) {
  QStringList names;
  for (const std::string& path : paths) names << QtFileName(path);
  return names.join(", ");
}

// Where BackUpBeside puts the copies of paths.
QString BackupNote(const std::vector<std::string>& paths) {
  QStringList names;
  for (const std::string& path : paths) names << QtFileName(path) + ".bak";
  return PutGumpFeature::tr("%1 (je-li to jméno už zabrané, .bak.1, .bak.2, …)")
      .arg(names.join(", "));
}

// tiledata.mul, read when a tile is first asked for.
struct LazyTiles {
  // Without a value when the folder has no such file; data is then never filled. Otherwise the
  // first lookup fills data and later ones reuse it.
  std::optional<std::string> path;
  std::optional<TileData> data;
};

}  // namespace

PutGumpFeature::PutGumpFeature(TForm1& form, ClientFeature& client)
    : QObject(&form), form_(form), client_(client) {
  QMenu* menu = ClientMenu(form);
  // The items' tooltips say why they are disabled.
  menu->setToolTipsVisible(true);
  menu->addSeparator();
  mnPutGump = menu->addAction(QString());
  mnPutGump->setObjectName("mnPutGump");
  mnOpenGump = menu->addAction(QString());
  mnOpenGump->setObjectName("mnOpenGump");
  // The QPointers become null when the menu deletes its actions first, so the destructor then
  // deletes nothing; the plain pointers would be left dangling.
  put_item_ = mnPutGump;
  open_item_ = mnOpenGump;
  RetranslateTexts();
  connect(&form, &TForm1::LanguageChanged, this, &PutGumpFeature::RetranslateTexts);

  // Wraps a handler so that a click runs it through the form's Runner instead of calling it
  // directly; taking a member pointer lets both items share the wrapper.
  const auto run = [this](void (PutGumpFeature::*handler)()) {
    return [this, handler] { form_.Runner().Run([this, handler] { (this->*handler)(); }); };
  };
  connect(mnPutGump, &QAction::triggered, this, run(&PutGumpFeature::PutGumpClick));
  connect(mnOpenGump, &QAction::triggered, this, run(&PutGumpFeature::OpenGumpClick));
  connect(&client_, &ClientFeature::BodiesShown, this, &PutGumpFeature::EnableMenuItems);
  for (auto loaded : {&TForm1::ItemFileLoaded, &TForm1::ItemPictureLoaded}) {
    connect(&form, loaded, this, &PutGumpFeature::EnableMenuItems);
  }
}

PutGumpFeature::~PutGumpFeature() {
  delete put_item_;
  delete open_item_;
}

void PutGumpFeature::RetranslateTexts() {
  mnPutGump->setText(tr("Uložit do klienta…"));
  mnOpenGump->setText(tr("Otevřít gump z klienta…"));
  EnableMenuItems();
}

// A missing client folder is named before a missing item, as the first concerns both menu items.
// With a folder but no item, opening is enabled and only the put is refused, with its own tooltip.
void PutGumpFeature::EnableMenuItems() {
  const bool client = client_.Client() != nullptr;
  const QString needs_client =
      tr("Gumpy klienta potřebují složku klienta: Klient → Vybrat složku klienta…");
  mnOpenGump->setEnabled(client);
  mnOpenGump->setToolTip(client ? QString() : needs_client);
  const bool item = form_.Scene().ItemLoaded();
  mnPutGump->setEnabled(client && item);
  mnPutGump->setToolTip(!client ? needs_client : item ? QString() : tr("Nejdřív načtěte předmět."));
}

void PutGumpFeature::PutGumpClick() {
  if (!client_.Client() || !form_.Scene().ItemLoaded()) return;
  const std::string folder = client_.Client()->Folder();
  // Opened before the dialog, so that a container that does not read or is in
  // use is refused before the artist chooses anything.
  GumpPut put(folder);
  // Shared by the question's readers, which the question may outlive.
  const auto art = std::make_shared<const GumpArt>(GumpArt::OpenFolder(folder));
  // The tile lookup below changes this object, so it is shared by pointer: copies of the question
  // use the same table, and tiledata.mul is not read anew for each copy.
  const auto tiles = std::make_shared<LazyTiles>(FindClientFile(folder, "tiledata.mul"));

  // last_ carries only the four answers copied back below. The picture and the callbacks are set
  // on the local question, so last_ does not keep the opened gump art alive.
  PutGumpQuestion question = last_;
  // Encoded once: the preview is decoded from the very words that Put writes, so the dialog shows
  // the result of the encoding and not the original picture.
  const GumpWords gump = GumpWordsOfPicture(form_.Scene().ExportedPicture());
  question.gump = GumpBitmap(gump);
  question.container = QtFileName(put.ArtPath()) + QString::fromStdString(put.FolderNote());
  question.backup = BackupNote(put.Paths());
  question.current_gump = [art](std::int32_t id) -> std::optional<TBitmap32> {
    if (!art->HasGump(id)) return std::nullopt;
    return art->ReadGump(id);
  };
  question.tile_animation = [tiles](int tile) -> std::optional<int> {
    if (!tiles->path) return std::nullopt;
    if (!tiles->data) tiles->data = TileData::Read(*tiles->path);
    return tiles->data->Item(tile).animation;
  };
  // A cancelled dialog returns before last_ is touched, so the earlier answers are proposed again.
  if (!form_.Dialogs().AskPutGump(question)) return;
  last_.id = question.id;
  last_.tile = question.tile;
  last_.man = question.man;
  last_.woman = question.woman;
  const std::vector<std::int32_t> ids = GumpIdsOf(question);
  if (ids.empty()) return;
  form_.Dialogs().ShowMessage(Put(put, ids, gump));
}

QString PutGumpFeature::Put(GumpPut& put, const std::vector<std::int32_t>& ids,
                            const GumpWords& gump) {
  QStringList done;
  try {
    for (const std::int32_t id : ids) {
      // The result of put.Put picks the wording, replaced or added. Since done grows only after a
      // write has succeeded, it also tells the handler below whether the folder has changed.
      done << (put.Put(id, gump) ? tr("Nahrazen gump %1.") : tr("Přidán gump %1.")).arg(id);
    }
  } catch (...) {
    // What was written before the failure shows as the rest does.
    if (!done.isEmpty()) client_.ReadFolderAgain();
    throw;
  }
  client_.ReadFolderAgain();
  // All three texts go in with one arg call, so a "%1" inside a file name is not taken for a
  // placeholder.
  return tr("%1\nZapsáno do %2.\nZáloha: %3")
      .arg(done.join(' '), QtFileName(put.ArtPath()), NameList(put.Backups()));
}

void PutGumpFeature::OpenGumpClick() {
  if (!client_.Client()) return;
  const std::optional<int> id = form_.Dialogs().AskInteger(
      tr("Otevřít gump z klienta"), tr("Číslo gumpu (0–65535):"), last_opened_, 0, 0xFFFF);
  if (!id) return;
  // Remembered before the gump is read, so a number that fails to load is still proposed next
  // time.
  last_opened_ = *id;
  TBitmap32 gump = GumpArt::OpenFolder(client_.Client()->Folder()).ReadGump(*id);
  // As a saved picture of the gump reads: its transparent pixels black.
  MakeOpaque(gump);
  form_.LoadItemPicture(gump, "gump " + std::to_string(*id));
}

}  // namespace tarvelin
