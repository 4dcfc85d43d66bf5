// SPDX-License-Identifier: MIT
#pragma once

#include <QAction>
#include <QObject>
#include <QPointer>
#include <memory>

#include "app/dialogs/hue_sheet_question.h"
#include "app/dialogs/picture_dialog.h"
#include "app/form/tform1.h"
#include "base/work_threads.h"
#include "preview/item_render.h"

namespace tarvelin {

// "Soubor" > "Uložit list odstínů…": asks for the hue list and the columns,
// then for a PNG file, and writes there the sheet that `tarvelin-cli sheet`
// writes for the current item file at the window's state (offsets, opacity
// slider, chosen body, game view and its hue rule). The sheet is drawn and
// written on a thread of its own under the busy cursor, the window staying
// responsive; its errors reach the error box when it is done. Enabled while an
// item and the hue table are loaded and no sheet is being drawn; the dialog
// proposes the last answers.
class HueSheetFeature : public QObject {
  Q_OBJECT

 public:
  // Adds the menu item to the features' part of "Soubor". The feature takes the
  // item away when it goes.
  explicit HueSheetFeature(TForm1& form);
  ~HueSheetFeature() override;

  QAction* SaveAction() const { return save_action_; }

  // The window's state as the sheet takes it: the current item file, the
  // offsets, the slider's opacity, the chosen body and the game view with its
  // hue rule.
  RenderOptions SheetState() const;

  // The menu item's handler; errors go to the form's error box. Does nothing
  // while the item or the hue table is not loaded or a sheet is being drawn.
  // Returns once the sheet is being drawn.
  void Save();

  // Whether a sheet that Save started is still being drawn or written; once
  // it is not, its error has been shown.
  bool Drawing() const { return drawing_ != nullptr; }

 private:
  void RetranslateTexts();
  bool CanSave() const;
  void SaveSheet();
  // Ends the drawing on the window's thread: the cursor back, the error shown.
  void Finish();

  TForm1& form_;
  QPointer<QAction> save_action_;  // belongs to the form, which may go first
  HueSheetQuestion question_;
  TPictureDialog file_dialog_;
  std::unique_ptr<BackgroundTask> drawing_;  // the sheet being drawn, or null
};

}  // namespace tarvelin
