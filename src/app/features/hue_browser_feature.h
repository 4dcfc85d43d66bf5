// SPDX-License-Identifier: MIT
#pragma once

#include <QAction>
#include <QObject>
#include <QPointer>
#include <cstdint>
#include <optional>
#include <string>

#include "app/features/hue_browser/hue_browser_window.h"
#include "app/form/tform1.h"
#include "image/draw_mode.h"
#include "preview/hue_preview.h"

namespace tarvelin {

// The hue browser of the window: "Zobrazení" > "Odstíny…" (Ctrl+H), or a
// double-click on the hue strip, opens the window "Odstíny" once the hue table
// is loaded. Making a hue current there previews it on the item as the hue change
// with "Partial hue" ticked shows it, without touching a control; choosing it
// ticks "Partial hue" through its click if it is not ticked and sets the hue
// number field, so that the window's own handlers apply it; closing the window
// takes a preview that was not applied back, as does a filter that leaves no hue
// to make current. A live reload of the item shows the new pixels with the
// browser's current hue while it is being tried. The main window's shortcuts
// work in the browser too. The window's size and place are remembered between
// runs.
class HueBrowserFeature : public QObject {
  Q_OBJECT

 public:
  // Adds the menu item to form. The browser takes its menu item and window away
  // when it goes.
  explicit HueBrowserFeature(TForm1& form);
  ~HueBrowserFeature() override;

  // "Odstíny…": enabled once the form's hue table is loaded.
  QAction* OpenAction() const { return open_action_; }
  // The window, or null before it is first opened.
  HueBrowserWindow* Window() const { return window_; }

  // Opens the window on the hue number field's hue; does nothing while the hue
  // table is not loaded.
  void Open();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void RetranslateTexts();
  void EnableWhenHuesLoaded();
  void Preview(std::int32_t n);
  void Apply(std::int32_t n);
  void TakeBack();
  // What a reload keeps of the shown item and a change of the window's does not.
  struct SceneState {
    std::string item_file;
    std::optional<std::int32_t> hue;
    TDrawMode draw_mode = TDrawMode::dmBlend;
    bool operator==(const SceneState&) const = default;
  };
  SceneState ShownState() const;
  // After the item was shown anew while a hue was tried: tries it again on the
  // new pixels when the item was only read again.
  void PreviewAgain();
  // Makes the form's shortcuts work while the browser is the active window.
  void TakeShortcuts();
  void SaveGeometry() const;

  TForm1& form_;
  // Both belong to the form, which may go first.
  QPointer<QAction> open_action_;
  QPointer<HueBrowserWindow> window_;
  HuePreview preview_;
  bool previewing_ = false;  // a hue is tried, not yet applied or taken back
  SceneState tried_on_;      // the window's state the hue was last tried on
};

}  // namespace tarvelin
