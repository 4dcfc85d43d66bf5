// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QTranslator>

namespace tarvelin {

// Qt's own texts in Czech, from Qt's Czech catalog, mended twice: the Cancel
// button is "Storno", as the program's own dialogs and Czech Windows call it,
// where the catalog says "Zrušit"; and the file dialogs' file types, which Qt 6
// asks for under QAbstractFileIconProvider, are looked up where the catalog
// keeps them, under QFileDialog. Empty where Qt's translations are not installed.
class CzechQtTexts : public QTranslator {
 public:
  explicit CzechQtTexts(QObject* parent);

  bool isEmpty() const override { return catalog_.isEmpty(); }
  QString translate(const char* context, const char* source_text, const char* disambiguation,
                    int n) const override;

 private:
  QTranslator catalog_;
};

}  // namespace tarvelin
