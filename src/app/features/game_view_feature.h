// SPDX-License-Identifier: MIT
#pragma once

#include <QAction>
#include <QObject>

#include "app/form/tform1.h"

namespace tarvelin {

// "Jako ve hře" and its companions in the menu "Zobrazení": the preview, and so
// the magnifier, show the item as the game will draw it ("Jako ve hře",
// Ctrl+G), its hue over every pixel ("Celý odstín") rather than the greys, and
// the pixels the game draws otherwise marked ("Zvýraznit rozdíly"). Each is
// unticked at start and not remembered; the export never shows them.
class GameViewFeature : public QObject {
  Q_OBJECT

 public:
  // Adds the three items to form's "Zobrazení"; form must outlive the feature.
  explicit GameViewFeature(TForm1& form);

  QAction* mnGameView;
  QAction* mnFullHue;
  QAction* mnMarkDifferences;

 private:
  // Gives the scene the three ticks, repaints the preview and refreshes the
  // magnifier from the new picture.
  void TicksChanged();

  TForm1& form_;
};

}  // namespace tarvelin
