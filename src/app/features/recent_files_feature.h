// SPDX-License-Identifier: MIT
#pragma once

#include <QMenu>
#include <QObject>
#include <QStringList>
#include <memory>

#include "app/form/tform1.h"

namespace tarvelin {

// "Soubor" → "Nedávné soubory": the last kMaxRecentFiles item files loaded,
// newest first, however the load was started, remembered between runs. A file
// that is gone leaves the list when the menu opens; choosing one loads it as
// the open dialog would, and one that has gone since the menu opened leaves the
// list with the "Cannot open file" error; "Vymazat seznam" empties the list.
class RecentFilesFeature : public QObject {
  Q_OBJECT

 public:
  static constexpr int kMaxRecentFiles = 8;

  // Adds the submenu to form's file menu and follows form's loads.
  explicit RecentFilesFeature(TForm1& form);
  ~RecentFilesFeature() override;

  QMenu* Menu() const { return menu_.get(); }
  // The remembered files, newest first.
  static QStringList Files();

 private:
  void RetranslateTexts();
  void Remember();
  void Fill();
  void Open(const QString& file);

  TForm1& form_;
  std::unique_ptr<QMenu> menu_;
};

}  // namespace tarvelin
