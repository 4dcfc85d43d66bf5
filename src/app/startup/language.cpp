// SPDX-License-Identifier: MIT
#include "app/startup/language.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>
#include <memory>

#include "app/startup/czech_qt_texts.h"

namespace tarvelin {

namespace {

constexpr char kLanguageSetting[] = "language";

struct Installed {
  Language language = Language::kCzech;
  std::unique_ptr<QTranslator> window_texts;  // none for Czech, the source texts
  std::unique_ptr<QTranslator> qt_texts;
};

Installed& Translators() {
  static Installed installed;
  return installed;
}

// Qt's English texts are its source texts; its English catalog adds the plural forms.
std::unique_ptr<QTranslator> QtTexts(Language language) {
  if (language == Language::kCzech) return std::make_unique<CzechQtTexts>(nullptr);
  auto texts = std::make_unique<QTranslator>();
  (void)texts->load(QLocale(QLocale::English), "qtbase", "_",
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  return texts;
}

std::unique_ptr<QTranslator> WindowTexts(Language language) {
  if (language == Language::kCzech) return nullptr;
  auto texts = std::make_unique<QTranslator>();
  (void)texts->load(":/i18n/tarvelin_en.qm");
  return texts;
}

}  // namespace

QString LanguageCode(Language language) {
  return language == Language::kEnglish ? QStringLiteral("en") : QStringLiteral("cs");
}

std::optional<Language> LanguageOfCode(QStringView code) {
  for (const Language language : {Language::kCzech, Language::kEnglish}) {
    if (code == LanguageCode(language)) return language;
  }
  return std::nullopt;
}

Language RememberedLanguage() {
  return LanguageOfCode(QSettings().value(kLanguageSetting).toString()).value_or(Language::kCzech);
}

void RememberLanguage(Language language) {
  QSettings().setValue(kLanguageSetting, LanguageCode(language));
}

void UseLanguage(Language language) {
  Installed& installed = Translators();
  // A translator replaced removes itself from the application as it goes.
  installed.window_texts = WindowTexts(language);
  installed.qt_texts = QtTexts(language);
  installed.language = language;
  for (QTranslator* texts : {installed.window_texts.get(), installed.qt_texts.get()}) {
    if (texts != nullptr && !texts->isEmpty()) QCoreApplication::installTranslator(texts);
  }
  // The application tells its windows by posted events, and only while its
  // event loop runs: tell them now, the posts of the same change merged into one.
  QEvent change(QEvent::LanguageChange);
  QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

Language CurrentLanguage() { return Translators().language; }

}  // namespace tarvelin
