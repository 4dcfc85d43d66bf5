// SPDX-License-Identifier: MIT
#include "app/features/dress/dress_feature.h"

#include <QSettings>
#include <string>
#include <utility>

#include "app/features/feature_menus.h"
#include "app/file_names.h"
#include "base/error.h"
#include "outfit/dressed_scene.h"
#include "outfit/outfit_file.h"

namespace tarvelin {

namespace {

// Shows the client's body dressed in the preview and keeps the outfit between runs. A click on the
// menu item makes the window, reads the client folder's wardrobe and restores the remembered
// outfit; from then on changes in the window, the client or the body lead to Update, which gathers
// the outfit, saves it, computes layers_ and draws. plain_compose_ holds the preview's own compose
// function while the body is dressed, and so also serves as the flag for that state. layers_
// exists only while wardrobe_ does.
constexpr const char* kOutfitKey = "dress/outfit";
constexpr const char* kHiddenKey = "dress/hiddenLayers";
constexpr const char* kItemLayerKey = "dress/itemLayer";
// Holds -1 when no item tile is chosen.
constexpr const char* kItemTileKey = "dress/itemTile";

}  // namespace

DressFeature::DressFeature(TForm1& form, ClientFeature& client)
    : QObject(&form), form_(form), client_(client), preview_(form.Image) {
  QMenu* menu = ClientMenu(form);
  // The item's tooltip says why it is disabled.
  menu->setToolTipsVisible(true);
  menu->addSeparator();
  mnDress = menu->addAction(QString());
  mnDress->setObjectName("mnDress");
  mnDress->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
  menu_item_ = mnDress;
  save_dialog_.kind = PictureDialogKind::kSave;
  // Needs mnDress, whose text it sets; with no window made yet, its warnings step returns at once.
  RetranslateTexts();
  connect(&form, &TForm1::LanguageChanged, this, &DressFeature::RetranslateTexts);

  connect(mnDress, &QAction::triggered, this, Running(&DressFeature::DressClick));
  connect(&client_, &ClientFeature::FilesChanged, this, Running(&DressFeature::ReadWardrobeAgain));
  connect(&client_, &ClientFeature::BodiesShown, this, Running(&DressFeature::FollowClient));
  // After the window's handler and the client's, which have chosen the body.
  connect(form.grpGump, &RadioGroup::Clicked, this, Running(&DressFeature::FollowClient));
  // The margins warning follows the item and its offset.
  for (QLineEdit* edit : {form.Edit1, form.Edit2}) {
    connect(edit, &QLineEdit::textChanged, this, Running(&DressFeature::UpdateWarnings));
  }
  for (auto loaded : {&TForm1::ItemFileLoaded, &TForm1::ItemPictureLoaded}) {
    connect(&form, loaded, this, Running(&DressFeature::UpdateWarnings));
  }
}

DressFeature::~DressFeature() {
  // The compose function installed by ShowDressed captures this, so the preview gets its own back
  // before the feature is gone.
  if (plain_compose_ && preview_) preview_->SetCompose(std::move(plain_compose_));
  delete window_;
  delete menu_item_;
}

QString DressFeature::NeedsClient() {
  return tr("Oblékání potřebuje složku klienta: Klient → Vybrat složku klienta…");
}

void DressFeature::RetranslateTexts() {
  mnDress->setText(tr("Oblékání…"));
  EnableMenuItem();
  const QList<PictureFilter> filters = {{tr("Oblečení (*.outfit)"), "*.outfit"},
                                        {tr("Všechny soubory (*)"), "*"}};
  open_dialog_.title = tr("Načíst oblečení");
  open_dialog_.filters = filters;
  save_dialog_.title = tr("Uložit oblečení");
  save_dialog_.filters = filters;
  // A name the user chose stays; the offered one is in the language in use.
  const QString offered = std::exchange(offered_file_name_, tr("oblečení.outfit"));
  if (save_dialog_.file_name.isEmpty() || save_dialog_.file_name == offered) {
    save_dialog_.file_name = offered_file_name_;
  }
  if (window_ && !wardrobe_) window_->setToolTip(NeedsClient());
  UpdateWarnings();
}

void DressFeature::DressClick() {
  if (!client_.Client()) return;
  // Made once and kept, so that its signals are connected a single time.
  if (!window_) {
    window_ = new DressWindow(form_.Hues(), &form_);
    connect(window_, &DressWindow::OutfitChanged, this, Running(&DressFeature::Update));
    connect(window_->cbDress, &QCheckBox::toggled, this, Running(&DressFeature::Update));
    connect(window_->btnSaveOutfit, &QPushButton::clicked, this,
            Running(&DressFeature::SaveOutfitClick));
    connect(window_->btnLoadOutfit, &QPushButton::clicked, this,
            Running(&DressFeature::LoadOutfitClick));
  }
  // Also true after a change of client while the window was hidden; the rows then come back from
  // the settings that the last Update wrote.
  if (!wardrobe_) {
    ReadWardrobe();
    Restore();
  }
  window_->UpdateStrips();
  window_->show();
  window_->raise();
  window_->activateWindow();
  Update();
}

void DressFeature::FollowClient() {
  const ClientBodies* client = client_.Client();
  EnableMenuItem();
  // A new skin hue or body in the same folder keeps the wardrobe; only another folder, or none,
  // drops it.
  if (wardrobe_ && (!client || wardrobe_->Folder() != client->Folder())) ForgetWardrobe();
  if (!window_) return;
  window_->UpdateStrips();
  // A hidden window does not cause a read: DressClick does it when the window is next opened.
  if (client && !wardrobe_ && window_->isVisible()) ReadWardrobe();
  Update();
}

void DressFeature::EnableMenuItem() {
  const bool client = client_.Client() != nullptr;
  mnDress->setEnabled(client);
  mnDress->setToolTip(client ? QString() : NeedsClient());
}

void DressFeature::ReadWardrobe() {
  // Forgotten before the read, so that a read that raises leaves no wardrobe of the old folder
  // behind.
  ForgetWardrobe();
  wardrobe_ = ClientWardrobe::Read(client_.Client()->Folder());
  wearables_.emplace(wardrobe_->Tiles());
  // The rows' items are kept: the tile ids mean the same in another client.
  window_->SetWearables(&*wearables_, QString());
}

void DressFeature::ReadWardrobeAgain() {
  // Leaves the body undressed for the moment: ClientFeature emits FilesChanged before it shows the
  // new bodies, and the BodiesShown that follows brings Update, which dresses it again. A wardrobe
  // not read yet has nothing out of date.
  if (wardrobe_) ReadWardrobe();
}

void DressFeature::ForgetWardrobe() {
  // Has to come first: ComposeShown dereferences layers_, so the preview must have its own
  // function back before they are reset.
  if (plain_compose_) ShowUndressed();
  layers_.reset();
  wearables_.reset();
  wardrobe_.reset();
  if (window_) {
    window_->SetWearables(nullptr, NeedsClient());
    window_->ShowWarnings({});
  }
}

void DressFeature::Update() {
  if (!window_ || !wardrobe_ || !client_.Client()) return;
  const ItemScene& scene = form_.Scene();
  outfit_.body = scene.BodyIndex();
  outfit_.skin_hue = client_.SkinHue();
  outfit_.worn = window_->ShownItems();
  outfit_.item_layer = window_->ItemLayer();
  outfit_.item_tile = window_->ItemTile();
  // Saved before the layers are computed, so the outfit is kept even if that step raises.
  Remember();
  // Computed with the dress box unticked too, since the warnings are drawn from the layers.
  layers_ = DressLayers(*wardrobe_, outfit_, form_.Hues());
  if (window_->cbDress->isChecked()) {
    ShowDressed();
  } else if (plain_compose_) {
    ShowUndressed();
  }
  UpdateWarnings();
}

// Runs change and then puts a flat colour background back. Mode and colour are read beforehand
// because change works on the scene that owns the view; in any other mode its result stands.
template <typename Change>
void DressFeature::KeepingBackground(Change&& change) {
  ImageView& view = form_.Scene().View();
  const bool flat_colour = view.Tag == kColourMode;
  const TColor32 colour = view.Color;
  change();
  if (!flat_colour) return;
  view.Tag = kColourMode;
  view.Color = colour;
  form_.Scene().FillBase(colour);
}

void DressFeature::ShowDressed() {
  ItemScene& scene = form_.Scene();
  // From the client's own bodies, so that a body dressed before is bare again.
  std::vector<TBitmap32> bodies = client_.ClientBitmaps();
  KeepingBackground([&] {
    scene.SetBodies(std::move(bodies));
    DressScene(scene, outfit_.body, *layers_);
  });
  // Only on the first dressing: a second swap would store ComposeShown as the plain function,
  // which would then call itself without end.
  if (!plain_compose_) {
    plain_compose_ = preview_->SetCompose([this](TBitmap32& picture) { ComposeShown(picture); });
  }
  form_.RepaintAndRefreshZoom();
}

void DressFeature::ShowUndressed() {
  ItemScene& scene = form_.Scene();
  // Without a client the client's menu has put the built-in bodies back already.
  if (client_.Client()) {
    std::vector<TBitmap32> bodies = client_.ClientBitmaps();
    KeepingBackground([&] {
      scene.SetBodies(std::move(bodies));
      scene.ChooseBody(scene.BodyIndex());
    });
  }
  if (preview_) preview_->SetCompose(std::move(plain_compose_));
  // Cleared explicitly, since a move need not leave the source empty and a set plain_compose_
  // means dressed.
  plain_compose_ = nullptr;
  form_.RepaintAndRefreshZoom();
}

void DressFeature::ComposeShown(TBitmap32& picture) const {
  // The dressed picture belongs to the body view alone; other modes, such as the flat colour, are
  // drawn by the preview's own function.
  if (form_.Scene().View().Tag == kBodyMode) {
    ComposeDressedPreview(form_.Scene(), *layers_, picture);
  } else {
    plain_compose_(picture);
  }
}

void DressFeature::UpdateWarnings() {
  // Present layers imply a present wardrobe, as ForgetWardrobe resets both, so wardrobe_ needs no
  // test below.
  if (!window_ || !layers_) return;
  // A copy, so that the margins warning is judged afresh on each call and does not pile up in
  // layers_.
  std::vector<OutfitWarning> warnings = layers_->warnings;
  const ItemScene& scene = form_.Scene();
  if (auto margins =
          ItemMarginsWarning(scene.ItemLayer().Bitmap, scene.OffsetX(), scene.OffsetY())) {
    warnings.push_back(*margins);
  }
  window_->ShowWarnings(ShownWarnings(warnings, wardrobe_->Tiles(), outfit_));
}

void DressFeature::SaveOutfitClick() {
  if (!window_) return;
  const std::string item = form_.Scene().ItemFile();
  // The item's folder is proposed only while no folder is set, so later saves do not move with the
  // item.
  if (save_dialog_.initial_dir.isEmpty() && !item.empty()) {
    save_dialog_.initial_dir = FolderOfFile(item);
  }
  if (!form_.Dialogs().Execute(save_dialog_)) return;
  WriteOutfitFile(CoreFileName(save_dialog_.file_name), window_->Lines());
  // Reached only when the write succeeded: the next load then proposes the file just saved.
  open_dialog_.file_name = save_dialog_.file_name;
}

void DressFeature::LoadOutfitClick() {
  if (!window_) return;
  if (!form_.Dialogs().Execute(open_dialog_)) return;
  // Read whole before a row changes: a bad file leaves the outfit as it was.
  const std::vector<OutfitLine> lines = ReadOutfitFile(CoreFileName(open_dialog_.file_name));
  window_->SetLines(lines);
  save_dialog_.file_name = open_dialog_.file_name;
  Update();
}

void DressFeature::Remember() const {
  QSettings settings;
  settings.setValue(kOutfitKey, QString::fromStdString(FormatOutfitText(window_->Lines())));
  QList<QVariant> hidden;
  for (const int layer : window_->HiddenLayers()) hidden.push_back(layer);
  settings.setValue(kHiddenKey, hidden);
  settings.setValue(kItemLayerKey, window_->ItemLayer());
  // Tile 0 is stored as a choice; only the absence of one becomes -1.
  settings.setValue(kItemTileKey, window_->ItemTile().value_or(-1));
}

void DressFeature::Restore() {
  const QSettings settings;
  const std::string text = settings.value(kOutfitKey).toString().toStdString();
  // A remembered outfit that no longer reads is left behind.
  try {
    window_->SetLines(ParseOutfitText(text, "remembered"));
  } catch (const Error&) {
    window_->SetLines({});
  }
  std::vector<int> hidden;
  for (const QVariant& layer : settings.value(kHiddenKey).toList()) hidden.push_back(layer.toInt());
  window_->SetHiddenLayers(hidden);
  // Without a stored layer the item starts as a robe.
  window_->SetItemLayer(settings.value(kItemLayerKey, kLayerRobe).toInt());
  const int tile = settings.value(kItemTileKey, -1).toInt();
  // A negative value stands for no choice, so the window's tile is left alone.
  if (tile >= 0) window_->SetItemTile(tile);
}

}  // namespace tarvelin
