// SPDX-License-Identifier: MIT
#include "app/recent_files.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "app/feature_menus.h"

namespace tarvelin {

namespace {

constexpr char kRecentSetting[] = "recentFiles";

void Store(const QStringList& files) { QSettings().setValue(kRecentSetting, files); }

}  // namespace

RecentFiles::RecentFiles(TForm1& form)
    : form_(form), menu_(std::make_unique<QMenu>("Nedávné soubory")) {
  menu_->setObjectName("mnRecent");
  AddToFileMenu(*form.mnFile, menu_->menuAction());
  connect(menu_.get(), &QMenu::aboutToShow, this, &RecentFiles::Fill);
  connect(&form, &TForm1::ItemFileLoaded, this, &RecentFiles::Remember);
  Fill();
}

RecentFiles::~RecentFiles() = default;

QStringList RecentFiles::Files() { return QSettings().value(kRecentSetting).toStringList(); }

// Stores the absolute path, so a file loaded by a relative name gets no second entry. Removing it
// before the prepend moves a known file to the front: loading B with A, B, C stored gives B, A, C.
void RecentFiles::Remember() {
  const QString file =
      QFileInfo(QFile::decodeName(form_.Scene().ItemFile().c_str())).absoluteFilePath();
  QStringList files = Files();
  files.removeAll(file);
  files.prepend(file);
  while (files.size() > kMaxRecentFiles) files.removeLast();
  Store(files);
}

void RecentFiles::Fill() {
  QStringList files = Files();
  const qsizetype count = files.size();
  // Files that no longer exist leave the stored list too, not just the menu.
  files.removeIf([](const QString& file) { return !QFileInfo(file).isFile(); });
  if (files.size() != count) Store(files);

  menu_->clear();
  for (qsizetype i = 0; i < files.size(); ++i) {
    const QString file = files[i];
    QString text = file;
    // A single "&" would mark a shortcut letter and vanish from the shown name.
    text.replace('&', "&&");
    // The number is the shortcut key. The name goes in last, so a "%1" within it is not replaced.
    QAction* action = menu_->addAction(QString("&%1 %2").arg(i + 1).arg(text));
    connect(action, &QAction::triggered, this, [this, file] { Open(file); });
  }
  menu_->addSeparator();
  QAction* clear = menu_->addAction("Vymazat seznam");
  clear->setEnabled(!files.isEmpty());
  // The menu is filled again as it next opens, not from inside its own action.
  connect(clear, &QAction::triggered, this, [] { Store({}); });
}

void RecentFiles::Open(const QString& file) {
  // A file deleted since the menu was filled emits no ItemFileLoaded, so Remember does not run and
  // the order stays.
  form_.Runner().Run([&] { form_.LoadItemFile(QFile::encodeName(file).toStdString()); });
}

}  // namespace tarvelin
