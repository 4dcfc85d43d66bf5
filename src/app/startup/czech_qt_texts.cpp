// SPDX-License-Identifier: MIT
#include "app/startup/czech_qt_texts.h"

#include <QLibraryInfo>
#include <QLocale>

namespace tarvelin {

// Loads the catalog into a member, not into this translator, so that translate can answer or
// redirect a request before the catalog sees it. A failed load leaves catalog_ empty, which
// isEmpty passes on.
CzechQtTexts::CzechQtTexts(QObject* parent) : QTranslator(parent) {
  (void)catalog_.load(QLocale(QLocale::Czech), "qtbase", "_",
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QString CzechQtTexts::translate(const char* context, const char* source_text,
                                const char* disambiguation, int n) const {
  if (qstrcmp(context, "QPlatformTheme") == 0 && qstrcmp(source_text, "Cancel") == 0) {
    return QStringLiteral("Storno");
  }
  if (qstrcmp(context, "QAbstractFileIconProvider") == 0) context = "QFileDialog";
  return catalog_.translate(context, source_text, disambiguation, n);
}

}  // namespace tarvelin
