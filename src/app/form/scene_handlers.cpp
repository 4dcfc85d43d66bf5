// SPDX-License-Identifier: MIT
// The preview scene: the body choice and the flat-colour mode.
#include "app/form/tform1.h"

namespace tarvelin {

void TForm1::grpGumpClick() {
  scene_.ChooseBody(grpGump->ItemIndex());
  RepaintAndRefreshZoom();
}

void TForm1::ImageClick() {
  ImageView& view = scene_.View();
  if (view.Tag == kBodyMode) {
    view.Color = ColorPicker->SelectedColor();
    Image->Changed();
    runner_.Pump();
    scene_.FillBase(ColorPicker->SelectedColor());
    SetSaveEnabled(false);
    view.Tag = kColourMode;
  } else {
    view.Color = kOpaqueBlack;
    Image->Changed();
    runner_.Pump();
    scene_.ShowSceneBitmap();
    if (scene_.ItemLoaded()) SetSaveEnabled(true);
    view.Tag = kBodyMode;
  }
  RepaintAndRefreshZoom();
}

void TForm1::ColorPickerChanged() {
  if (scene_.View().Tag != kColourMode) return;
  scene_.FillBase(ColorPicker->SelectedColor());
  Image->Changed();
  // No pump: the magnifier shows the former colour until its next refresh.
  UpdateZoom(scene_.MouseX, scene_.MouseY);
}

void TForm1::SetSaveEnabled(bool enabled) {
  btnSave->setEnabled(enabled);
  mnSave->setEnabled(enabled);
}

void TForm1::RepaintAndRefreshZoom() {
  Image->Changed();
  runner_.Pump();
  UpdateZoom(scene_.MouseX, scene_.MouseY);
}

}  // namespace tarvelin
