// SPDX-License-Identifier: MIT
// The partial-hue switch and the hue change action.
#include "app/form/tform1.h"
#include "image/hue_number.h"
#include "image/hue_strip.h"

namespace tarvelin {

void TForm1::CheckBoxClick() {
  const bool ticked = CheckBox->isChecked();
  HueNumber->setEnabled(ticked);
  Image3->setVisible(ticked);
  HueNumberChange();
}

void TForm1::HueNumberChange() {
  // Writing the clamped number raises this action again, nested, with that number;
  // this run then goes on with the same number.
  if (HueNumber->Value() < kMinHueNumber)
    runner_.Nested([this] { HueNumber->SetValue(kMinHueNumber); });
  if (HueNumber->Value() > kMaxHueNumber)
    runner_.Nested([this] { HueNumber->SetValue(kMaxHueNumber); });
  if (!hues_.HuesLoaded()) {
    dialogs_.ShowMessage(tr("Nepodařilo se nahrát hues"));
    return;
  }
  const std::int32_t hue_number = HueNumber->Value();
  const bool ticked = CheckBox->isChecked();
  scene_.ApplyHueChange(ticked ? std::optional(hue_number) : std::nullopt);
  if (ticked) {
    Image3->View().SetBitmap(MakeHueStrip(hues_, hue_number));
    Image3->Changed();
  }
  Image->Changed();
}

}  // namespace tarvelin
