// SPDX-License-Identifier: MIT
#pragma once

#include <QAction>
#include <QObject>
#include <QPointer>
#include <cstdint>

#include "app/features/hue_browser/hue_browser_window.h"
#include "app/form/tform1.h"
#include "preview/hue_preview.h"

namespace tarvelin {

// The hue browser of the window: "Zobrazení" > "Odstíny…" (Ctrl+H), or a
// double-click on the hue strip, opens the window "Odstíny" once the hue table
// is loaded. Making a hue current there previews it on the item as the hue change
// with "Partial hue" ticked shows it, without touching a control; choosing it
// ticks "Partial hue" through its click if it is not ticked and sets the hue
// number field, so that the window's own handlers apply it; closing the window
// takes a preview that was not applied back. The window's size and place are
// remembered between runs.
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
  void EnableWhenHuesLoaded();
  void Preview(std::int32_t n);
  void Apply(std::int32_t n);
  void TakeBack();
  void SaveGeometry() const;

  TForm1& form_;
  // Both belong to the form, which may go first.
  QPointer<QAction> open_action_;
  QPointer<HueBrowserWindow> window_;
  HuePreview preview_;
};

}  // namespace tarvelin
