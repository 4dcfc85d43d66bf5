// SPDX-License-Identifier: MIT
// The export: the item as placed and drawn, over black, as a 260 x 237 BMP.
#include "app/file_names.h"
#include "app/form/tform1.h"
#include "files/bmp/bmp_writer.h"

namespace tarvelin {

void TForm1::btnSaveClick() {
  const std::string current = scene_.ItemFile();
  sPicture.initial_dir = FolderOfFile(current);
  sPicture.file_name = RenamedFile(current, ".bmp");
  if (!dialogs_.Execute(sPicture)) return;
  Image2->setEnabled(false);
  Image2->hide();
  scene_.FillBase(kOpaqueBlack);
  Image->Changed();
  Image->repaint();
  const int position = TrackBar->value();
  runner_.Nested([this] { TrackBar->setValue(0); });
  runner_.Pump();
  try {
    // Composed from the view's state rather than read from the screen, so the
    // capture holds what the view displays now whether or not it is visible.
    const std::string saved = FileNameOf(sPicture);
    WriteBmp32File(scene_.CaptureExport(), saved);
    scene_.SetItemFile(saved);
    oPicture.file_name = sPicture.file_name;
  } catch (...) {
    RestoreAfterExport(position);
    throw;
  }
  RestoreAfterExport(position);
}

void TForm1::RestoreAfterExport(int position) {
  Image2->setEnabled(true);
  Image2->show();
  scene_.ShowBodyImage();
  Image->Changed();
  TrackBar->setValue(position);
}

void TForm1::mnSaveClick() { btnSaveClick(); }

}  // namespace tarvelin
