// SPDX-License-Identifier: MIT
// The item layer: loading an item, placing it, its draw mode and its opacity.
#include <filesystem>

#include "app/file_names.h"
#include "app/form/tform1.h"
#include "base/utf8_path.h"

namespace tarvelin {

namespace {

bool FileExists(const std::string& name) {
  std::error_code error;
  const auto status = std::filesystem::status(Utf8Path(name), error);
  return !error && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

}  // namespace

std::string TForm1::FileNameOf(const TPictureDialog& dialog) {
  return CoreFileName(dialog.file_name);
}

void TForm1::btnLoadClick() {
  if (!dialogs_.Execute(oPicture)) return;
  LoadItemFile(FileNameOf(oPicture));
}

void TForm1::LoadItemFile(const std::string& name) {
  // The name is the current item file even when it then fails to load.
  oPicture.file_name = QtFileName(name);
  scene_.SetItemFile(name);
  if (name.empty() || !FileExists(name)) return;
  scene_.LoadItem(name);
  ShowLoadedItem();
  emit ItemFileLoaded();
}

void TForm1::LoadItemPicture(const TBitmap32& picture, const std::string& name) {
  scene_.LoadItemPicture(picture, name);
  ShowLoadedItem();
  emit ItemPictureLoaded();
}

void TForm1::ShowLoadedItem() {
  Image->Changed();
  runner_.Nested([this] { TrackBar->setValue(0); });
  runner_.Nested([this] { Edit1->setText("0"); });
  runner_.Nested([this] { Edit2->setText("0"); });
  TrackBar->setEnabled(true);
  btnBlend->setEnabled(true);
  SetSaveEnabled(true);
  UpX->setEnabled(true);
  UpY->setEnabled(true);
  if (hues_.HuesLoaded()) CheckBox->setEnabled(true);
}

void TForm1::mnOpenClick() { btnLoadClick(); }

void TForm1::PlaceItemLayer() {
  scene_.PlaceItemLayer();
  Image->Changed();
}

void TForm1::btnBlendClick() {
  if (!scene_.ItemLoaded()) return;
  // Unticking runs the hue change action: the shown image is restored without hue.
  if (CheckBox->isChecked()) runner_.Nested([this] { CheckBox->setChecked(false); });
  const TDrawMode mode = scene_.ToggleDrawMode();
  SetBlendCaption(mode);
  TrackBar->setEnabled(mode != TDrawMode::dmTransparent);
  RepaintAndRefreshZoom();
}

void TForm1::TrackBarChange() {
  scene_.SetMasterAlpha(255 - TrackBar->value());
  Image->Changed();
}

}  // namespace tarvelin
