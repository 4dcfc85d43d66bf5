// SPDX-License-Identifier: MIT
#include "app/features/client_feature.h"

#include <QScopedValueRollback>
#include <QSettings>
#include <algorithm>
#include <exception>
#include <system_error>
#include <utility>

#include "app/features/feature_menus.h"
#include "app/file_names.h"
#include "base/error.h"
#include "gumps/container/client_folder.h"

namespace tarvelin {

namespace {

constexpr const char* kFolderKey = "client/folder";
constexpr const char* kSkinHueKey = "client/skinHue";

}  // namespace

ClientFeature::ClientFeature(TForm1& form) : QObject(&form), form_(form) {
  QMenu* menu = ClientMenu(form);
  // The gargoyles' tips say which gump an older client lacks.
  menu->setToolTipsVisible(true);
  mnChooseClient = menu->addAction(QString());
  mnBuiltInBodies = menu->addAction(QString());
  menu->addSeparator();
  mnGargoyle = menu->addAction(QString());
  mnGargoyleWoman = menu->addAction(QString());
  menu->addSeparator();
  mnSkinHue = menu->addAction(QString());
  mnGargoyle->setCheckable(true);
  mnGargoyleWoman->setCheckable(true);
  RetranslateTexts();
  connect(&form, &TForm1::LanguageChanged, this, &ClientFeature::RetranslateTexts);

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

ClientFeature::~ClientFeature() = default;

void ClientFeature::RetranslateTexts() {
  mnChooseClient->setText(tr("Vybrat složku klienta…"));
  mnBuiltInBodies->setText(tr("Vestavěná těla"));
  mnGargoyle->setText(tr("Gargoyl"));
  mnGargoyleWoman->setText(tr("Gargoylka"));
  mnSkinHue->setText(tr("Barva kůže…"));
  // The tips say why an item is off, in the language chosen.
  UpdateItems();
}

void ClientFeature::Restore() {
  const QSettings settings;
  skin_hue_ = std::clamp(settings.value(kSkinHueKey, 0).toInt(), 0, kMaxSkinHue);
  const QString folder = settings.value(kFolderKey).toString();
  if (folder.isEmpty()) return;
  remembered_state_ = RememberedState::kReading;
  // Touches nothing of Qt but the post, which hands the result to the window's
  // thread however the read ends.
  const auto read = [this, name = CoreFileName(folder)] {
    try {
      remembered_ = ClientBodies::Read(name);
    } catch (...) {
      remembered_error_ = std::current_exception();
    }
    QMetaObject::invokeMethod(
        this, [this] { form_.Runner().Run([this] { TakeRemembered(); }); }, Qt::QueuedConnection);
  };
  try {
    reading_ = std::make_unique<BackgroundTask>(read);
  } catch (const std::system_error&) {
    read();  // No thread to be had: read here, taken up all the same.
  }
}

void ClientFeature::TakeRemembered() {
  // The read posted this as its last step: its thread ends at once.
  reading_.reset();
  const RememberedState state = std::exchange(remembered_state_, RememberedState::kNone);
  std::optional<ClientBodies> bodies = std::exchange(remembered_, std::nullopt);
  const std::exception_ptr error = std::exchange(remembered_error_, nullptr);
  // A folder chosen meanwhile stays, and a remembered one that failed is moot.
  if (state == RememberedState::kOvertaken) return;
  try {
    if (error) std::rethrow_exception(error);
  } catch (const Error& read_error) {
    // Kept for the next start (an unmounted drive): only a cleared choice forgets it.
    throw Error(FormatErrorMessage(read_error.what()) + " The built-in bodies are shown instead.");
  }
  const QScopedValueRollback<bool> restoring(restoring_, true);
  UseClient(std::move(*bodies));
}

void ClientFeature::ChooseClientClick() {
  const QString start = client_ ? QtFileName(client_->Folder()) : QString();
  const std::optional<QString> folder =
      form_.Dialogs().ChooseFolder(tr("Vybrat složku klienta"), start);
  if (!folder) return;
  UseClient(ClientBodies::Read(CoreFileName(*folder)));
}

void ClientFeature::ReadFolderAgain() {
  if (!client_) return;
  emit FilesChanged();
  UseClient(ClientBodies::Read(client_->Folder()));
}

void ClientFeature::UseClient(ClientBodies bodies) {
  if (remembered_state_ == RememberedState::kReading) {
    remembered_state_ = RememberedState::kOvertaken;
  }
  HueTable& hues = form_.Hues();
  if (!hues.HuesLoaded()) {
    if (const auto client_hues = FindClientFile(bodies.Folder(), "hues.mul")) {
      hues.LoadHues(*client_hues);
      // As the load would have done, had the table been there then.
      if (hues.HuesLoaded() && form_.Scene().ItemLoaded()) form_.CheckBox->setEnabled(true);
    }
  }
  client_ = std::move(bodies);
  QSettings().setValue(kFolderKey, QtFileName(client_->Folder()));
  UpdateItems();
  ShowClientBodies();
}

void ClientFeature::ShowClientBodies() {
  // Kept aside when first replaced rather than at the start, where the copy
  // would delay the window; they stand in for the bodies a client lacks.
  if (built_in_.empty()) built_in_ = form_.Scene().Bitmap32List();
  std::optional<Error> hue_error;
  std::vector<TBitmap32> bodies;
  try {
    bodies = client_->Bitmaps(form_.Hues(), skin_hue_, built_in_);
  } catch (const Error& error) {
    hue_error = error;
    skin_hue_ = 0;
    QSettings().setValue(kSkinHueKey, skin_hue_);
    bodies = client_->Bitmaps(form_.Hues(), skin_hue_, built_in_);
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
  form_.Scene().SetBodies(built_in_);
  ChooseShownBody();
  UpdateItems();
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
      tr("Barva kůže"), tr("Číslo barvy kůže (0 = žádná):"),
      std::min(skin_hue_, form_.Hues().HueCount()), 0, form_.Hues().HueCount());
  if (!hue || !client_) return;
  // Raises before anything changes when the table lacks the hue.
  std::vector<TBitmap32> bodies = client_->Bitmaps(form_.Hues(), *hue, built_in_);
  skin_hue_ = *hue;
  QSettings().setValue(kSkinHueKey, skin_hue_);
  ShowBodies(std::move(bodies));
}

void ClientFeature::ShowBodies(std::vector<TBitmap32> bodies) {
  form_.Scene().SetBodies(std::move(bodies));
  ChooseShownBody();
}

void ClientFeature::ChooseShownBody() {
  if (gargoyle_ < 0 && restoring_) {
    form_.Scene().ChooseBody(form_.grpGump->ItemIndex());
    form_.Image->Changed();
    emit BodiesShown();
    return;
  }
  if (gargoyle_ < 0) {
    form_.grpGumpClick();
  } else if (HasBody(gargoyle_)) {
    form_.Scene().ChooseBody(gargoyle_);
    form_.RepaintAndRefreshZoom();
  } else {
    // The gargoyle went with the folder that had it: the group's body it
    // replaced, chosen through the group.
    SetGargoyle(-1);
    form_.Runner().Nested([this] { form_.grpGump->SetItemIndex(std::max(group_index_, 0)); });
  }
  emit BodiesShown();
}

std::vector<TBitmap32> ClientFeature::ClientBitmaps() const {
  return client_->Bitmaps(form_.Hues(), skin_hue_, built_in_);
}

bool ClientFeature::HasBody(int body) const { return client_ && client_->HasBody(body); }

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
  for (const auto& [action, body] :
       {std::pair{mnGargoyle, kGargoyleMan}, std::pair{mnGargoyleWoman, kGargoyleWoman}}) {
    action->setEnabled(HasBody(body));
    action->setToolTip(client && !HasBody(body)
                           ? tr("Složka klienta nemá gump %1.").arg(kBodyGumpIds.at(body))
                           : QString());
  }
  // The skin hues are the hue table's: without one there is none to choose.
  const bool hues = form_.Hues().HuesLoaded();
  mnSkinHue->setEnabled(client && hues);
  mnSkinHue->setToolTip(client && !hues ? tr("Není načten soubor hues.mul.") : QString());
}

}  // namespace tarvelin
