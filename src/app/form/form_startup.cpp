// SPDX-License-Identifier: MIT
// Start-up: the creation handler and the hue table's reading once the window is up.
#include <QCoreApplication>

#include "app/form/tform1.h"
#include "preview/magnifier.h"

namespace tarvelin {

namespace {

constexpr TColor32 kPureGreen = 0xFF00FF00;

}  // namespace

void TForm1::FormCreate() {
  runner_.Nested([this] { ColorPicker->SetSelectedColor(kPureGreen); });
  // The scene was built with body 0 and its item layers when the window was made;
  // the offsets, the loaded flag and the mouse point start at their zero values.
  SetBlendCaption(TDrawMode::dmBlend);
  TrackBar->setEnabled(false);
  btnBlend->setEnabled(false);
  SetSaveEnabled(false);
  UpX->setEnabled(false);
  UpY->setEnabled(false);
  runner_.Pump();
  // The window is not visible yet: what lasts is the zoom label's caption.
  UpdateZoom(scene_.MouseX, scene_.MouseY);
  // Posted, not sent: the event loop delivers it once the window is shown,
  // ahead of any user input.
  QCoreApplication::postEvent(this, new QEvent(WM_LOADHUES));
}

void TForm1::WMLoadHues() { hues_.LoadHues(hues_path_); }

bool TForm1::event(QEvent* event) {
  if (event->type() != WM_LOADHUES) return QMainWindow::event(event);
  runner_.Run([this] { WMLoadHues(); });
  return true;
}

}  // namespace tarvelin
