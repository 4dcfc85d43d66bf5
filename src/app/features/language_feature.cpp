// SPDX-License-Identifier: MIT
#include "app/features/language_feature.h"

#include "app/features/feature_menus.h"

namespace tarvelin {

// Adds a language submenu to the view menu and keeps its tick and title in step with the current
// language. Picking an entry runs Choose, while the form's LanguageChanged signal runs
// FollowLanguage, also called once here because the submenu starts untitled.
LanguageFeature::LanguageFeature(TForm1& form) : QObject(&form), group_(this) {
  QMenu* view = ViewMenu(form);
  view->addSeparator();
  mnLanguage = view->addMenu(QString());
  mnLanguage->setObjectName("mnLanguage");
  // Named in their own languages, so that either can be found in the other.
  mnCzech = mnLanguage->addAction(QStringLiteral("Čeština"));
  mnEnglish = mnLanguage->addAction(QStringLiteral("English"));
  for (const auto& [action, language] :
       {std::pair{mnCzech, Language::kCzech}, std::pair{mnEnglish, Language::kEnglish}}) {
    action->setCheckable(true);
    group_.addAction(action);
    // Listens to triggered, which setChecked does not emit, so FollowLanguage moving the tick
    // never calls Choose.
    connect(action, &QAction::triggered, this, [this, language] { Choose(language); });
  }
  FollowLanguage();
  connect(&form, &TForm1::LanguageChanged, this, &LanguageFeature::FollowLanguage);
}

void LanguageFeature::Choose(Language language) {
  RememberLanguage(language);
  // Picking the current language again is still remembered, but switches nothing.
  if (language != CurrentLanguage()) UseLanguage(language);
}

void LanguageFeature::FollowLanguage() {
  mnLanguage->setTitle(tr("Jazyk"));
  (CurrentLanguage() == Language::kEnglish ? mnEnglish : mnCzech)->setChecked(true);
}

}  // namespace tarvelin
