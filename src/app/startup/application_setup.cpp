// SPDX-License-Identifier: MIT
#include "app/startup/application_setup.h"

#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QStyle>
#include <QStyleFactory>

#include "app/assets.h"

namespace tarvelin {

namespace {

// Gives the application its shared look, names and language in an order that matters: the assets
// are registered before the icon and the texts are loaded, and the names are set before QSettings
// is read for the language.
constexpr char kFontFamily[] = "Tahoma";
constexpr char kCompatibleFontFile[] = "/usr/share/wine/fonts/tahoma.ttf";
// 8 points at 96 pixels per inch.
constexpr int kFontPixelSize = 11;

QFont WindowFont() {
  // The file is tried only when the family is missing. addApplicationFont gives -1 on failure, so
  // an id of 0 is a success.
  const bool available = QFontDatabase::families().contains(kFontFamily) ||
                         QFontDatabase::addApplicationFont(kCompatibleFontFile) >= 0;
  QFont font(available ? kFontFamily : QString());
  if (!available) font.setStyleHint(QFont::SansSerif);
  // 8 * 96 / 72 is 10.67, rounded to 11.
  font.setPixelSize(kFontPixelSize);
  return font;
}

}  // namespace

void SetUpApplication(QApplication& application, std::optional<Language> language) {
  RegisterAssets();
  // Where QSettings keeps what the features remember.
  QApplication::setOrganizationName("Tarvelin");
  QApplication::setApplicationName("Tarvelin");
  QApplication::setApplicationVersion("1.8.0");
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  // Taken from the style just set, so it must follow setStyle.
  QApplication::setPalette(QApplication::style()->standardPalette());
  QApplication::setFont(WindowFont());
  application.setWindowIcon(QIcon(":/icon/tarvelin.png"));
  UseLanguage(language.value_or(RememberedLanguage()));
}

}  // namespace tarvelin
