// SPDX-License-Identifier: MIT
#include "app/features/recent_files_feature.h"

#include <QFileInfo>
#include <QSettings>

#include "app/features/feature_menus.h"
#include "app/file_names.h"
#include "base/file_bytes.h"

namespace tarvelin {

namespace {

constexpr char kRecentSetting[] = "recentFiles";

void Store(const QStringList& files) { QSettings().setValue(kRecentSetting, files); }

}  // namespace

RecentFilesFeature::RecentFilesFeature(TForm1& form)
    : form_(form), menu_(std::make_unique<QMenu>()) {
  menu_->setObjectName("mnRecent");
  connect(&form, &TForm1::LanguageChanged, this, &RecentFilesFeature::RetranslateTexts);
  AddToFileMenu(*form.mnFile, menu_->menuAction());
  connect(menu_.get(), &QMenu::aboutToShow, this, &RecentFilesFeature::Fill);
  connect(&form, &TForm1::ItemFileLoaded, this, &RecentFilesFeature::Remember);
  RetranslateTexts();
}

RecentFilesFeature::~RecentFilesFeature() = default;

QStringList RecentFilesFeature::Files() { return QSettings().value(kRecentSetting).toStringList(); }

void RecentFilesFeature::Remember() {
  const QString file = QFileInfo(QtFileName(form_.Scene().ItemFile())).absoluteFilePath();
  QStringList files = Files();
  files.removeAll(file);
  files.prepend(file);
  while (files.size() > kMaxRecentFiles) files.removeLast();
  Store(files);
}

void RecentFilesFeature::RetranslateTexts() {
  menu_->setTitle(tr("Nedávné soubory"));
  Fill();
}

void RecentFilesFeature::Fill() {
  QStringList files = Files();
  const qsizetype count = files.size();
  files.removeIf([](const QString& file) { return !QFileInfo(file).isFile(); });
  if (files.size() != count) Store(files);

  menu_->clear();
  for (qsizetype i = 0; i < files.size(); ++i) {
    const QString file = files[i];
    QString text = ShownFileName(file);
    text.replace('&', "&&");
    QAction* action = menu_->addAction(QString("&%1 %2").arg(i + 1).arg(text));
    connect(action, &QAction::triggered, this, [this, file] { Open(file); });
  }
  menu_->addSeparator();
  QAction* clear = menu_->addAction(tr("Vymazat seznam"));
  clear->setEnabled(!files.isEmpty());
  // The menu is filled again as it next opens, not from inside its own action.
  connect(clear, &QAction::triggered, this, [] { Store({}); });
}

void RecentFilesFeature::Open(const QString& file) {
  form_.Runner().Run([&] {
    const std::string name = CoreFileName(file);
    if (!QFileInfo(file).isFile()) {
      QStringList files = Files();
      files.removeAll(file);
      Store(files);
      // Gone since the menu opened: the load would pass over the name in
      // silence, as only a dialog gives it one; an entry chosen is told why
      // nothing loads.
      FileBytes{name};
    }
    form_.LoadItemFile(name);
  });
}

}  // namespace tarvelin
