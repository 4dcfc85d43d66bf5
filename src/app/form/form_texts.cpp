// SPDX-License-Identifier: MIT
// The window's texts, in the language chosen: set once the controls are made
// and again whenever the language changes.
#include "app/form/tform1.h"
#include "preview/magnifier.h"

namespace tarvelin {

// Rebuilds captions from live state, so a language switch keeps what they show: offsets and mouse
// point come from scene_, the zoom from ZoomBar, the draw mode from blend_caption_. changeEvent
// starts this on Qt's LanguageChange and emits LanguageChanged only after the window's own texts
// are set. The caption helpers also serve the event handlers.
void TForm1::RetranslateTexts() {
  mnFile->setTitle(tr("Soubor"));
  mnOpen->setText(tr("Otevřít"));
  mnSave->setText(tr("Uložit"));

  ShowOffsetCaptions();
  ShowZoomCaption(scene_.MouseX, scene_.MouseY);
  grpGump->setTitle(tr(" Pozadí : "));
  // In button order; the loop runs to Count(), so a fifth button would read past this array.
  const QString bodies[] = {tr("Muž"), tr("Žena"), tr("Elf"), tr("Elfka")};
  for (int i = 0; i < grpGump->Count(); ++i) grpGump->Button(i)->setText(bodies[i]);
  btnLoad->setText(tr("Obrázek ze souboru"));
  btnLoad->setToolTip(tr("Nahrát obrázek itemu ze souboru"));
  SetBlendCaption(blend_caption_);
  btnBlend->setToolTip(tr("Nastavení módu překreslování itemu proti pozadí"));
  btnSave->setText(tr("Uložit obrázek"));
  btnSave->setToolTip(tr("Uložit obrázek itemu"));
  CheckBox->setText(tr("Partial hue"));
  CheckBox->setToolTip(tr("Použít barvu na obarveni itemu"));
  HueNumber->setToolTip(tr("Čislo barvy 0-2999"));
  GroupBox1->setTitle(tr(" Barva pozadí "));
  GroupBox1->setToolTip(tr("Vyberte barvu pozadí"));
  ColorPicker->setToolTip(tr("Vyberte barvu pozadí"));

  // The filters are indexed, not appended: oPicture must already hold three and sPicture one.
  oPicture.title = tr("Jméno a umístění obrázku :");
  oPicture.filters[0].description = tr("Všechny podporované formáty (bmp, png)");
  oPicture.filters[1].description = tr("Bitmap (*.bmp)");
  oPicture.filters[2].description = tr("Portable Network Graphic (*.png)");
  sPicture.title = oPicture.title;
  sPicture.filters[0].description = oPicture.filters[1].description;
}

void TForm1::SetBlendCaption(TDrawMode mode) {
  // Kept so that RetranslateTexts can write the same caption in another language.
  blend_caption_ = mode;
  btnBlend->setText(mode == TDrawMode::dmTransparent ? tr("Transparent") : tr("Blend"));
}

void TForm1::ShowOffsetCaptions() {
  SetCaption(Label1, tr("X: %1").arg(scene_.OffsetX()));
  SetCaption(Label2, tr("Y: %1").arg(scene_.OffsetY()));
}

void TForm1::ShowZoomCaption(int X, int Y) {
  SetCaption(Label4, tr("Zoom %1x (%2, %3)").arg(ZoomLevel(ZoomBar->value())).arg(X).arg(Y));
}

void TForm1::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::LanguageChange) return;
  RetranslateTexts();
  emit LanguageChanged();
}

}  // namespace tarvelin
