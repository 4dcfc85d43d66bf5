// SPDX-License-Identifier: MIT
// The map from control events to handlers: each event runs exactly its one handler,
// synchronously, through the handler runner.
#include "app/form/tform1.h"

namespace tarvelin {

// Connects control signals to member handlers through runner_.Run, so an exception is caught there
// before it can reach Qt. The lambda takes no parameters, so Qt drops the signal's arguments and
// handlers read the control instead. The direct connection runs the handler inside the emit, which
// lets HandlerRunner::Nested find its error as soon as the change returns.
template <typename Signal, typename Sender>
void TForm1::Wire(Sender* sender, Signal signal, void (TForm1::*handler)()) {
  connect(
      sender, signal, this,
      [this, handler] { runner_.Run([this, handler] { (this->*handler)(); }); },
      Qt::DirectConnection);
}

void TForm1::WireEvents() {
  Wire(btnLoad, &QPushButton::clicked, &TForm1::btnLoadClick);
  Wire(mnOpen, &QAction::triggered, &TForm1::mnOpenClick);
  Wire(btnSave, &QPushButton::clicked, &TForm1::btnSaveClick);
  Wire(mnSave, &QAction::triggered, &TForm1::mnSaveClick);
  Wire(btnBlend, &QPushButton::clicked, &TForm1::btnBlendClick);
  Wire(TrackBar, &QSlider::valueChanged, &TForm1::TrackBarChange);
  Wire(grpGump, &RadioGroup::Clicked, &TForm1::grpGumpClick);
  Wire(Image, &LayeredImageView::Clicked, &TForm1::ImageClick);
  // Connected by hand because this handler needs the signal's coordinates, which Wire would drop.
  connect(
      Image, &LayeredImageView::MouseMoved, this,
      [this](int x, int y) { runner_.Run([this, x, y] { ImageMouseMove(x, y); }); },
      Qt::DirectConnection);
  Wire(ZoomBar, &QSlider::valueChanged, &TForm1::ZoomBarChange);
  Wire(ColorPicker, &ColorPickerHS::Changed, &TForm1::ColorPickerChanged);
  // Also emitted by setText, but only when the text differs: writing "0" over "0" runs no handler.
  Wire(Edit1, &QLineEdit::textChanged, &TForm1::Edit1Change);
  Wire(Edit2, &QLineEdit::textChanged, &TForm1::Edit2Change);
  Wire(CheckBox, &QCheckBox::toggled, &TForm1::CheckBoxClick);
  Wire(HueNumber, &SpinEdit::Changed, &TForm1::HueNumberChange);
}

}  // namespace tarvelin
