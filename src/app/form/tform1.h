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

#include "app/dialogs/picture_dialog.h"
#include "app/dialogs/user_dialogs.h"
#include "app/form/handler_runner.h"
#include "app/startup/body_images.h"
#include "app/widgets/colour_picker_hs.h"
#include "app/widgets/layered_image_view.h"
#include "app/widgets/magnifier_view.h"
#include "app/widgets/radio_group.h"
#include "app/widgets/spin_edit.h"
#include "app/widgets/up_down.h"
#include "colour/hue_table.h"
#include "preview/item_scene.h"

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
  // the window. bodies are the four body images of the scene's Bitmap32List.
  TForm1(HueTable& hues, std::string hues_path, TBitmap32List bodies, UserDialogs& dialogs);

  // The item's world that the handlers act on: layers, scene bitmap, offsets,
  // the current item file, the magnifier's last point.
  ItemScene& Scene() { return scene_; }
  const ItemScene& Scene() const { return scene_; }

  // Controls, in creation order, which is their stacking order.
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label4;  // the magnifier's caption: zoom and point
  QSlider* TrackBar;
  RadioGroup* grpGump;
  QPushButton* btnLoad;
  UpDown* UpX;
  UpDown* UpY;
  QLineEdit* Edit1;  // hidden: the text of UpX's value, the horizontal offset
  QLineEdit* Edit2;  // hidden: the text of UpY's value, the vertical offset negated
  QPushButton* btnBlend;
  LayeredImageView* Image;  // the preview; its Tag is the background mode
  MagnifierView* Image2;    // the magnifier
  QSlider* ZoomBar;
  QPushButton* btnSave;
  QCheckBox* CheckBox;
  SpinEdit* HueNumber;
  LayeredImageView* Image3;  // the strip of the hue's 32 shades
  QGroupBox* GroupBox1;
  ColorPickerHS* ColorPicker;
  QMenu* mnFile;
  QAction* mnOpen;
  QAction* mnSave;

  // The open dialog, which proposes the current item file, and the save dialog.
  TPictureDialog oPicture;
  TPictureDialog sPicture;

  // Start-up.
  void FormCreate();
  void WMLoadHues();

  // The preview scene.
  void grpGumpClick();
  void ImageClick();
  void ColorPickerChanged();

  // The magnifier.
  void UpdateZoom(int X, int Y);
  void ImageMouseMove(int X, int Y);
  void ZoomBarChange();

  // The item layer and its draw modes.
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

  // The draw mode the draw-mode button's caption names. It follows the switch,
  // not the load, which enters dmBlend whatever the caption says.
  TDrawMode BlendCaption() const { return blend_caption_; }

  // Lets the preview repaint, then refreshes the magnifier at its last point: what
  // every change of the preview's scene ends with.
  void RepaintAndRefreshZoom();

  // The load's steps after its dialog, for a file name that comes from elsewhere
  // (a drop, the command line): the name becomes the current item file and the
  // item is loaded from it, if a file of that name exists.
  void LoadItemFile(const std::string& name);
  // The same load of an item that comes from no file (ItemScene::LoadItemPicture).
  void LoadItemPicture(const TBitmap32& picture, const std::string& name);

  // Runs the window's handlers; a feature's own event handler runs through it too,
  // so that its errors reach the error box.
  HandlerRunner& Runner() { return runner_; }
  UserDialogs& Dialogs() { return dialogs_; }
  HueTable& Hues() { return hues_; }

 signals:
  // An item was read from the current item file by LoadItemFile, however the
  // load was started; the features that follow the loaded file listen.
  void ItemFileLoaded();
  // The window's texts were set anew in the language now chosen; the features
  // set theirs.
  void LanguageChanged();
  // An item was loaded by LoadItemPicture.
  void ItemPictureLoaded();

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void CreateControls();
  void CreateMenu();
  void CreateDialogs();
  // Sets every text of the window in the language chosen; the captions that
  // show the window's state show the same state.
  void RetranslateTexts();
  void SetBlendCaption(TDrawMode mode);
  void ShowOffsetCaptions();
  void ShowZoomCaption(int X, int Y);
  void SetTabOrder();
  void WireEvents();
  template <typename Signal, typename Sender>
  void Wire(Sender* sender, Signal signal, void (TForm1::*handler)());

  // The name confirmed in a picture dialog, as the file functions take it.
  static std::string FileNameOf(const TPictureDialog& dialog);
  void SetSaveEnabled(bool enabled);
  // The load's control steps once the scene holds the new item.
  void ShowLoadedItem();
  void RestoreAfterExport(int position);

  HueTable& hues_;
  const std::string hues_path_;
  UserDialogs& dialogs_;
  ItemScene scene_;
  HandlerRunner runner_;
  bool shown_before_ = false;
  // As the button is made; the start-up names dmBlend.
  TDrawMode blend_caption_ = TDrawMode::dmTransparent;
};

// Sets a label's caption; the label's width follows the text.
void SetCaption(QLabel* label, const QString& caption);

}  // namespace tarvelin
