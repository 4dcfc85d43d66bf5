// SPDX-License-Identifier: MIT
#include "app/startup/application_setup.h"

#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>

#include "app/assets.h"

namespace tarvelin {

namespace {

constexpr char kFontFamily[] = "Tahoma";
constexpr char kCompatibleFontFile[] = "/usr/share/wine/fonts/tahoma.ttf";
// 8 points at 96 pixels per inch.
constexpr int kFontPixelSize = 11;

// Qt's Czech texts, mended twice: the Cancel button is "Storno", as the
// program's own dialogs and Czech Windows call it, where the catalog says
// "Zrušit"; and the file dialogs' file types, which Qt 6 asks for under
// QAbstractFileIconProvider, are looked up where the catalog keeps them, under
// QFileDialog.
class CzechQtTexts : public QTranslator {
 public:
  explicit CzechQtTexts(QObject* parent) : QTranslator(parent) {
    (void)catalog_.load(QLocale(QLocale::Czech), "qtbase", "_",
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  }

  bool isEmpty() const override { return catalog_.isEmpty(); }

  QString translate(const char* context, const char* source_text, const char* disambiguation,
                    int n) const override {
    if (qstrcmp(context, "QPlatformTheme") == 0 && qstrcmp(source_text, "Cancel") == 0) {
      return QStringLiteral("Storno");
    }
    if (qstrcmp(context, "QAbstractFileIconProvider") == 0) context = "QFileDialog";
    return catalog_.translate(context, source_text, disambiguation, n);
  }

 private:
  QTranslator catalog_;
};

// Qt's own texts in Czech, as the window is; without Qt's translations
// installed they all stay in English. The window's own texts are not
// translated: none of them goes through tr().
void InstallCzechQtTexts(QApplication& application) {
  auto* texts = new CzechQtTexts(&application);
  if (texts->isEmpty()) {
    delete texts;
    return;
  }
  QCoreApplication::installTranslator(texts);
}

QFont WindowFont() {
  const bool available = QFontDatabase::families().contains(kFontFamily) ||
                         QFontDatabase::addApplicationFont(kCompatibleFontFile) >= 0;
  QFont font(available ? kFontFamily : QString());
  if (!available) font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(kFontPixelSize);
  return font;
}

}  // namespace

void SetUpApplication(QApplication& application) {
  RegisterAssets();
  // Where QSettings keeps what the features remember.
  QApplication::setOrganizationName("Tarvelin");
  QApplication::setApplicationName("Tarvelin");
  QApplication::setApplicationVersion("1.8.0");
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  QApplication::setPalette(QApplication::style()->standardPalette());
  QApplication::setFont(WindowFont());
  application.setWindowIcon(QIcon(":/icon/tarvelin.png"));
  InstallCzechQtTexts(application);
}

}  // namespace tarvelin
