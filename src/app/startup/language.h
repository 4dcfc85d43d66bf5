// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace tarvelin {

// The languages of the window. Its texts are written in Czech; English is a
// translation of them.
enum class Language { kCzech, kEnglish };

// "cs" or "en": how the command line and the settings name a language.
QString LanguageCode(Language language);
// The language a code names, or nothing for any other text.
std::optional<Language> LanguageOfCode(QStringView code);

// The language last chosen in the menu, Czech when none has been (or the
// setting names none).
Language RememberedLanguage();
void RememberLanguage(Language language);

// Gives the window's texts and Qt's own (its dialogs' labels and buttons, the
// edit menus) in language: Czech, with Qt's Czech texts where they are
// installed; or English, from the translation built into the program. Every
// window has set its texts anew when this returns. Needs the QApplication.
void UseLanguage(Language language);
// The language UseLanguage last gave, Czech before it is first called.
Language CurrentLanguage();

}  // namespace tarvelin
