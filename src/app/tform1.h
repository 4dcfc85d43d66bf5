// SPDX-License-Identifier: MIT
#pragma once

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <string>

#include "app/body_images.h"
#include "app/colour_picker_hs.h"
#include "app/handler_runner.h"
#include "app/layered_image_view.h"
#include "app/magnifier_view.h"
#include "app/picture_dialog.h"
#include "app/radio_group.h"
#include "app/spin_edit.h"
#include "app/up_down.h"
#include "app/user_dialogs.h"
#include "colour/hue_table.h"
#include "image/bitmap32.h"
#include "preview/image_view.h"

namespace tarvelin {

// The window's private message that has the hue table read once the window is up.
inline constexpr QEvent::Type WM_LOADHUES = static_cast<QEvent::Type>(1325);

// The main window: the preview with its item layers, the magnifier, the controls
// and their handlers, one per control event. Handlers run synchronously: a
// handler that changes a control's text, position or ticked state runs that
// control's handler at once, nested inside itself.
class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  // Creates the window with all its controls and runs FormCreate. hues is the
  // table that WMLoadHues fills from hues_path; both it and dialogs must outlive
  // the window. bodies are the four body images, kept as Bitmap32List.
  TForm1(HueTable& hues, std::string hues_path, TBitmap32List bodies, UserDialogs& dialogs);

  // Controls, in creation order, which is their stacking order.
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label4;
  QSlider* TrackBar;
  RadioGroup* grpGump;
  QPushButton* btnLoad;
  UpDown* UpX;
  UpDown* UpY;
  QLineEdit* Edit1;
  QLineEdit* Edit2;
  QPushButton* btnBlend;
  LayeredImageView* Image;
  MagnifierView* Image2;
  QSlider* ZoomBar;
  QPushButton* btnSave;
  QCheckBox* CheckBox;
  SpinEdit* HueNumber;
  LayeredImageView* Image3;
  QGroupBox* GroupBox1;
  ColorPickerHS* ColorPicker;
  QMenu* mnFile;
  QAction* mnOpen;
  QAction* mnSave;

  // The open dialog; its file name is the current item file.
  TPictureDialog oPicture;
  TPictureDialog sPicture;

  const TBitmap32List Bitmap32List;
  // The view's size, with the selected body at its top-left corner.
  TBitmap32 SceneBitmap;
  // The shown item image, drawn by the view, and the loaded one, never drawn.
  TBitmapLayer* ItemLayer = nullptr;
  TBitmapLayer* OriginalLayer = nullptr;

  // State the handlers share.
  int OffsetX = 0;
  int OffsetY = 0;
  bool ItemLoaded = false;
  int MouseX = 0;  // the point last sampled by the magnifier
  int MouseY = 0;

  // Start-up.
  void FormCreate();
  void WMLoadHues();

  // The preview scene.
  void BuildScene();
  void grpGumpClick();
  void ImageClick();
  void ColorPickerChanged();

  // The magnifier.
  void UpdateZoom(int X, int Y);
  void ImageMouseMove(int X, int Y);
  void ZoomBarChange();

  // The item layer and its draw modes.
  void CreateItemLayers();
  void btnLoadClick();
  void mnOpenClick();
  void PlaceItemLayer();
  void btnBlendClick();
  void TrackBarChange();

  // The offset fields, the partial-hue switch and the hue change action.
  void Edit1Change();
  void Edit2Change();
  void CheckBoxClick();
  void HueNumberChange();

  // The export.
  void btnSaveClick();
  void mnSaveClick();

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void CreateControls();
  void CreateMenu();
  void CreateDialogs();
  void SetTabOrder();
  void WireEvents();
  template <typename Signal, typename Sender>
  void Wire(Sender* sender, Signal signal, void (TForm1::*handler)());

  // The current item file, as the file functions take it.
  std::string CurrentItemFile() const;
  void SetSaveEnabled(bool enabled);
  void RestoreAfterExport(int position);

  HueTable& hues_;
  const std::string hues_path_;
  UserDialogs& dialogs_;
  HandlerRunner runner_;
  bool shown_before_ = false;
};

// Sets a label's caption; the label's width follows the text.
void SetCaption(QLabel* label, const QString& caption);

}  // namespace tarvelin
