// SPDX-License-Identifier: MIT
// The item layer: loading an item, placing it, its draw mode and its opacity.
#include <QFile>
#include <filesystem>

#include "app/tform1.h"
#include "files/item_reader.h"
#include "image/key_out.h"

namespace tarvelin {

namespace {

bool FileExists(const std::string& name) {
  std::error_code error;
  const auto status = std::filesystem::status(name, error);
  return !error && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

}  // namespace

void TForm1::CreateItemLayers() {
  ItemLayer = &Image->View().AddLayer();
  OriginalLayer = &Image->View().AddLayer();
  OriginalLayer->Visible = false;
  ItemLayer->Bitmap.DrawMode = TDrawMode::dmBlend;
}

std::string TForm1::CurrentItemFile() const {
  return QFile::encodeName(oPicture.file_name).toStdString();
}

void TForm1::btnLoadClick() {
  if (!dialogs_.Execute(oPicture)) return;
  const std::string name = CurrentItemFile();
  if (name.empty() || !FileExists(name)) return;
  TBitmap32& shown = ItemLayer->Bitmap;
  ReadItemImage(name, shown);
  // The loaded image keeps the draw mode and opacity the shown one had before.
  OriginalLayer->Bitmap = shown;
  shown.DrawMode = TDrawMode::dmBlend;
  ItemLayer->Location = {0, 0, shown.Width(), shown.Height()};
  KeyOutExtremes(shown);
  Image->Changed();
  runner_.Nested([this] { TrackBar->setValue(0); });
  runner_.Nested([this] { Edit1->setText("0"); });
  runner_.Nested([this] { Edit2->setText("0"); });
  OffsetX = 0;
  OffsetY = 0;
  TrackBar->setEnabled(true);
  btnBlend->setEnabled(true);
  SetSaveEnabled(true);
  UpX->setEnabled(true);
  UpY->setEnabled(true);
  ItemLoaded = true;
  if (hues_.HuesLoaded()) CheckBox->setEnabled(true);
}

void TForm1::mnOpenClick() { btnLoadClick(); }

void TForm1::PlaceItemLayer() {
  const TBitmap32& shown = ItemLayer->Bitmap;
  ItemLayer->Location = {OffsetX, OffsetY, OffsetX + shown.Width(), OffsetY + shown.Height()};
  Image->Changed();
}

void TForm1::btnBlendClick() {
  if (!ItemLoaded) return;
  // Unticking runs the hue change action: the shown image is restored without hue.
  if (CheckBox->isChecked()) runner_.Nested([this] { CheckBox->setChecked(false); });
  TBitmap32& shown = ItemLayer->Bitmap;
  if (shown.DrawMode == TDrawMode::dmBlend) {
    // Read again as the file holds it, without key-out; the rectangle stays, so
    // an image of another size is scaled into it.
    ReadItemImage(CurrentItemFile(), shown);
    shown.DrawMode = TDrawMode::dmTransparent;
    btnBlend->setText("Transparent");
    TrackBar->setEnabled(false);
  } else {
    shown.DrawMode = TDrawMode::dmBlend;
    KeyOutExtremes(shown);
    btnBlend->setText("Blend");
    TrackBar->setEnabled(true);
  }
  Image->Changed();
  runner_.Pump();
  UpdateZoom(MouseX, MouseY);
}

void TForm1::TrackBarChange() {
  ItemLayer->Bitmap.MasterAlpha = static_cast<std::uint8_t>(255 - TrackBar->value());
  Image->Changed();
}

}  // namespace tarvelin
