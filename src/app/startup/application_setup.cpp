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

// The button that the program's own dialogs call "Storno", as Czech Windows
// does, where Qt's Czech texts say "Zrušit".
class CancelAsStorno : public QTranslator {
 public:
  using QTranslator::QTranslator;
  QString translate(const char* context, const char* source_text, const char* /*disambiguation*/,
                    int /*n*/) const override {
    if (qstrcmp(context, "QPlatformTheme") == 0 && qstrcmp(source_text, "Cancel") == 0) {
      return QStringLiteral("Storno");
    }
    return QString();
  }
};

// Qt's own texts (the file and input dialogs, the edit menus) in Czech, as the
// window is; without Qt's translations installed they stay in English. The
// window's own texts are not translated: none of them goes through tr().
void InstallCzechQtTexts(QApplication& application) {
  auto* qt_texts = new QTranslator(&application);
  if (qt_texts->load(QLocale(QLocale::Czech), "qtbase", "_",
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qt_texts);
  }
  // Installed last, so asked first.
  QCoreApplication::installTranslator(new CancelAsStorno(&application));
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
