// SPDX-License-Identifier: MIT
#include "app/features/client_feature.h"

#include <QFile>
#include <QSettings>
#include <algorithm>
#include <utility>

#include "app/features/feature_menus.h"
#include "base/error.h"
#include "gumps/client_folder.h"

namespace tarvelin {

namespace {

constexpr const char* kFolderKey = "client/folder";
constexpr const char* kSkinHueKey = "client/skinHue";

std::string FileNameOf(const QString& name) { return QFile::encodeName(name).toStdString(); }
QString QtNameOf(const std::string& name) { return QFile::decodeName(name.c_str()); }

}  // namespace

ClientFeature::ClientFeature(TForm1& form) : QObject(&form), form_(form) {
  QMenu* menu = ClientMenu(form);
  mnChooseClient = menu->addAction("Vybrat složku klienta…");
  mnBuiltInBodies = menu->addAction("Vestavěná těla");
  menu->addSeparator();
  mnGargoyle = menu->addAction("Gargoyl");
  mnGargoyleWoman = menu->addAction("Gargoylka");
  menu->addSeparator();
  mnSkinHue = menu->addAction("Barva kůže…");
  mnGargoyle->setCheckable(true);
  mnGargoyleWoman->setCheckable(true);
  UpdateItems();

  const auto run = [this](auto handler) {
    return [this, handler] { form_.Runner().Run([this, handler] { (this->*handler)(); }); };
  };
  connect(mnChooseClient, &QAction::triggered, this, run(&ClientFeature::ChooseClientClick));
  connect(mnBuiltInBodies, &QAction::triggered, this, run(&ClientFeature::BuiltInBodiesClick));
  connect(mnSkinHue, &QAction::triggered, this, run(&ClientFeature::SkinHueClick));
  for (const auto& [action, body] :
       {std::pair{mnGargoyle, kGargoyleMan}, std::pair{mnGargoyleWoman, kGargoyleWoman}}) {
    connect(action, &QAction::triggered, this, [this, body](bool checked) {
      form_.Runner().Run([this, body, checked] { GargoyleClick(body, checked); });
    });
  }
  // After the window's own handler, which has chosen the group's body already.
  connect(form.grpGump, &RadioGroup::Clicked, this, &ClientFeature::FollowRadioGroup);
  // Posted after the window's hue table event, so that the table is read first.
  QMetaObject::invokeMethod(
      this, [this] { form_.Runner().Run([this] { Restore(); }); }, Qt::QueuedConnection);
}

void ClientFeature::Restore() {
  const QSettings settings;
  skin_hue_ = std::clamp(settings.value(kSkinHueKey, 0).toInt(), 0, kMaxSkinHue);
  const QString folder = settings.value(kFolderKey).toString();
  if (folder.isEmpty()) return;
  std::optional<ClientBodies> bodies;
  try {
    bodies = ClientBodies::Read(FileNameOf(folder));
  } catch (const Error& error) {
    QSettings().remove(kFolderKey);
    throw Error(FormatErrorMessage(error.what()) + " The built-in bodies are shown instead.");
  }
  UseClient(std::move(*bodies));
}

void ClientFeature::ChooseClientClick() {
  const QString start = client_ ? QtNameOf(client_->Folder()) : QString();
  const std::optional<QString> folder =
      form_.Dialogs().ChooseFolder("Vybrat složku klienta", start);
  if (!folder) return;
  UseClient(ClientBodies::Read(FileNameOf(*folder)));
}

void ClientFeature::UseClient(ClientBodies bodies) {
  HueTable& hues = form_.Hues();
  if (!hues.HuesLoaded()) {
    if (const auto client_hues = FindClientFile(bodies.Folder(), "hues.mul")) {
      hues.LoadHues(*client_hues);
      // As the load would have done, had the table been there then.
      if (hues.HuesLoaded() && form_.Scene().ItemLoaded()) form_.CheckBox->setEnabled(true);
    }
  }
  client_ = std::move(bodies);
  QSettings().setValue(kFolderKey, QtNameOf(client_->Folder()));
  UpdateItems();
  ShowClientBodies();
}

void ClientFeature::ShowClientBodies() {
  std::optional<Error> hue_error;
  std::vector<TBitmap32> bodies;
  try {
    bodies = client_->Bitmaps(form_.Hues(), skin_hue_);
  } catch (const Error& error) {
    hue_error = error;
    skin_hue_ = 0;
    QSettings().setValue(kSkinHueKey, skin_hue_);
    bodies = client_->Bitmaps(form_.Hues(), skin_hue_);
  }
  ShowBodies(std::move(bodies));
  if (hue_error) {
    throw Error(FormatErrorMessage(hue_error->what()) + " The bodies are shown without it.");
  }
}

void ClientFeature::BuiltInBodiesClick() {
  if (!client_) return;
  client_.reset();
  QSettings().remove(kFolderKey);
  const int gargoyle = gargoyle_;
  gargoyle_ = -1;
  UpdateItems();
  // No bodies kept aside: the built-in ones were never replaced (SetBodies
  // ignores an empty list).
  form_.Scene().SetBodies(built_in_);
  if (gargoyle < 0) {
    form_.grpGumpClick();
  } else {
    // The group's body that the gargoyle replaced, chosen through the group.
    form_.Runner().Nested([this] { form_.grpGump->SetItemIndex(std::max(group_index_, 0)); });
  }
  emit BodiesShown();
}

void ClientFeature::GargoyleClick(int body, bool checked) {
  // Choosing the chosen body again keeps it: there is always one body.
  if (!checked) {
    (body == kGargoyleMan ? mnGargoyle : mnGargoyleWoman)->setChecked(true);
    return;
  }
  if (gargoyle_ < 0) group_index_ = form_.grpGump->ItemIndex();
  SetGargoyle(body);
  form_.grpGump->ClearSelection();
  ChooseShownBody();
}

void ClientFeature::SkinHueClick() {
  const std::optional<int> hue = form_.Dialogs().AskInteger(
      "Barva kůže", "Číslo barvy kůže (0 = žádná):", skin_hue_, 0, kMaxSkinHue);
  if (!hue || !client_) return;
  // Raises before anything changes when the table lacks the hue.
  std::vector<TBitmap32> bodies = client_->Bitmaps(form_.Hues(), *hue);
  skin_hue_ = *hue;
  QSettings().setValue(kSkinHueKey, skin_hue_);
  ShowBodies(std::move(bodies));
}

void ClientFeature::ShowBodies(std::vector<TBitmap32> bodies) {
  // Kept aside when first replaced rather than at the start, where the copy
  // would delay the window.
  if (built_in_.empty()) built_in_ = form_.Scene().Bitmap32List();
  form_.Scene().SetBodies(std::move(bodies));
  ChooseShownBody();
}

void ClientFeature::ChooseShownBody() {
  if (gargoyle_ < 0) {
    form_.grpGumpClick();
  } else {
    form_.Scene().ChooseBody(gargoyle_);
    form_.RepaintAndRefreshZoom();
  }
  emit BodiesShown();
}

void ClientFeature::FollowRadioGroup() {
  if (form_.grpGump->ItemIndex() >= 0) SetGargoyle(-1);
}

void ClientFeature::SetGargoyle(int body) {
  gargoyle_ = body;
  mnGargoyle->setChecked(body == kGargoyleMan);
  mnGargoyleWoman->setChecked(body == kGargoyleWoman);
}

void ClientFeature::UpdateItems() {
  const bool client = client_.has_value();
  mnBuiltInBodies->setEnabled(client);
  mnGargoyle->setEnabled(client);
  mnGargoyleWoman->setEnabled(client);
  mnSkinHue->setEnabled(client);
  if (!client) SetGargoyle(-1);
}

}  // namespace tarvelin
