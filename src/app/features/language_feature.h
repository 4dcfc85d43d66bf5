// SPDX-License-Identifier: MIT
#pragma once

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QObject>

#include "app/form/tform1.h"
#include "app/startup/language.h"

namespace tarvelin {

// "Zobrazení" → "Jazyk": the window in Czech or in English, each item named in
// its own language. A choice takes effect at once, in every window, and is
// remembered for the next start; the item of the language in use is ticked.
class LanguageFeature : public QObject {
  Q_OBJECT

 public:
  // Adds the submenu at the end of form's "Zobrazení"; form must outlive the feature.
  explicit LanguageFeature(TForm1& form);

  QMenu* mnLanguage;
  QAction* mnCzech;
  QAction* mnEnglish;

 private:
  void Choose(Language language);
  void FollowLanguage();

  QActionGroup group_;
};

}  // namespace tarvelin
