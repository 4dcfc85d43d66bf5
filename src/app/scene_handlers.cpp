// SPDX-License-Identifier: MIT
// The preview scene: the body images, the body choice and the flat-colour mode.
#include "app/tform1.h"
#include "preview/view_geometry.h"

namespace tarvelin {

namespace {

// The view's Tag holds the mode, body or flat colour, and decides what a click on the image or a
// newly picked colour does. SceneBitmap holds the chosen body: flat-colour mode clears the view's
// bitmap, and leaving it sets SceneBitmap there again.
constexpr int kBodyMode = 0;
constexpr int kColourMode = 1;

}  // namespace

void TForm1::BuildScene() {
  SceneBitmap.SetSize(Image->View().Width(), Image->View().Height());
  SceneBitmap.Clear(0);
  SceneBitmap.Draw(0, 0, Bitmap32List[0]);
  Image->View().SetBitmap(SceneBitmap);
  Image->Changed();
}

void TForm1::grpGumpClick() {
  ImageView& view = Image->View();
  view.Color = kOpaqueBlack;
  SceneBitmap.Clear(kOpaqueBlack);
  SceneBitmap.Draw(0, 0, Bitmap32List[grpGump->ItemIndex()]);
  view.SetBitmap(SceneBitmap);
  // Choosing a body also ends the flat-colour mode, so the next click on the image turns to the
  // colour.
  view.Tag = kBodyMode;
  Image->Changed();
  runner_.Pump();
  UpdateZoom(MouseX, MouseY);
}

void TForm1::ImageClick() {
  ImageView& view = Image->View();
  if (view.Tag == kBodyMode) {
    view.Color = ColorPicker->SelectedColor();
    Image->Changed();
    runner_.Pump();
    view.Bitmap().Clear(ColorPicker->SelectedColor());
    SetSaveEnabled(false);
    view.Tag = kColourMode;
  } else {
    view.Color = kOpaqueBlack;
    Image->Changed();
    runner_.Pump();
    view.SetBitmap(SceneBitmap);
    // Saving comes back only with an item loaded; without one there is nothing to export.
    if (ItemLoaded) SetSaveEnabled(true);
    view.Tag = kBodyMode;
  }
  Image->Changed();
  runner_.Pump();
  UpdateZoom(MouseX, MouseY);
}

void TForm1::ColorPickerChanged() {
  ImageView& view = Image->View();
  // In body mode a new colour shows nothing yet; ImageClick reads it from the picker when the mode
  // changes.
  if (view.Tag != kColourMode) return;
  view.Bitmap().Clear(ColorPicker->SelectedColor());
  Image->Changed();
  // No pump: the magnifier shows the former colour until its next refresh.
  UpdateZoom(MouseX, MouseY);
}

void TForm1::SetSaveEnabled(bool enabled) {
  btnSave->setEnabled(enabled);
  mnSave->setEnabled(enabled);
}

}  // namespace tarvelin
