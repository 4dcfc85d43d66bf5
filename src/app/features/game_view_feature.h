// SPDX-License-Identifier: MIT
#pragma once

#include <QAction>
#include <QObject>
#include <QTimer>
#include <chrono>

#include "app/form/tform1.h"

namespace tarvelin {

// "Jako ve hře" and its companions in the menu "Zobrazení": the preview, and so
// the magnifier, show the item as the game will draw it ("Jako ve hře",
// Ctrl+G), its hue over every pixel ("Celý odstín") rather than the greys, and
// the pixels the game draws otherwise marked ("Zvýraznit rozdíly"). The marks
// blink: for kMarkBlink each marked pixel shows in MarkedColour, then for as
// long as it is, so that they show on any colour and the item stays to be seen
// beneath them. Each is unticked at start and not remembered; the export never
// shows them.
class GameViewFeature : public QObject {
  Q_OBJECT

 public:
  // How long the marks show, and then do not.
  static constexpr std::chrono::milliseconds kMarkBlink{250};

  // Adds the three items to form's "Zobrazení"; form must outlive the feature.
  explicit GameViewFeature(TForm1& form);

  QAction* mnGameView;
  QAction* mnFullHue;
  QAction* mnMarkDifferences;

  // Whether the marks show now (they blink while "Zvýraznit rozdíly" is ticked).
  bool MarksShowing() const { return marks_showing_; }

 private:
  // Starts or stops the blinking of the marks, then shows the ticks.
  void TicksChanged();
  // Gives the scene the three ticks, repaints the preview and refreshes the
  // magnifier from the new picture.
  void ShowTicks();
  void RetranslateTexts();

  TForm1& form_;
  QTimer blink_;
  bool marks_showing_ = false;
};

}  // namespace tarvelin
