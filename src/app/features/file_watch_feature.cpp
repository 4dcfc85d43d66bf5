// SPDX-License-Identifier: MIT
#include "app/features/file_watch_feature.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "app/features/feature_menus.h"
#include "app/features/file_watch/unfinished_bmp.h"
#include "app/file_names.h"
#include "base/error.h"

namespace tarvelin {

namespace {

constexpr char kWatchSetting[] = "watchItemFile";

// Whether both paths name one existing file, however each is spelled.
bool IsSameFile(const std::string& a, const std::string& b) {
  const FileStamp first = StampOf(a);
  const FileStamp second = StampOf(b);
  return first.exists && second.exists && first.identity == second.identity;
}

}  // namespace

FileWatchFeature::FileWatchFeature(TForm1& form, ReloadTiming timing)
    : form_(form), timing_(timing) {
  watch_action_ = new QAction(this);
  RetranslateTexts();
  connect(&form, &TForm1::LanguageChanged, this, &FileWatchFeature::RetranslateTexts);
  watch_action_->setCheckable(true);
  watch_action_->setChecked(QSettings().value(kWatchSetting, true).toBool());
  AddToFileMenu(*form.mnFile, watch_action_);
  connect(watch_action_, &QAction::toggled, this, [this](bool on) {
    QSettings().setValue(kWatchSetting, on);
    SetWatching(on);
  });

  // Precise: a coarse timer may fire 5 % late, a frame's worth of the settle time.
  settle_timer_.setTimerType(Qt::PreciseTimer);
  settle_timer_.setSingleShot(true);
  settle_timer_.setInterval(timing_.settle);
  retry_timer_.setSingleShot(true);
  retry_timer_.setInterval(timing_.retry);
  connect(&settle_timer_, &QTimer::timeout, this,
          [this] { form_.Runner().Run([this] { Settled(); }); });
  connect(&retry_timer_, &QTimer::timeout, this,
          [this] { form_.Runner().Run([this] { Read(); }); });
  connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &FileWatchFeature::Changed);
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &FileWatchFeature::Changed);

  // Connected after the window's own wiring, so each runs once the base handler is done.
  // Only a file the load read is followed: a confirmed name that did not load
  // becomes the current item file without being shown, and takes nothing over.
  connect(&form, &TForm1::ItemFileLoaded, this, &FileWatchFeature::FollowItemFile);
  connect(form.btnSave, &QPushButton::clicked, this, &FileWatchFeature::AfterExport);
  connect(form.mnSave, &QAction::triggered, this, &FileWatchFeature::AfterExport);
  FollowItemFile();
}

void FileWatchFeature::RetranslateTexts() { watch_action_->setText(tr("Sledovat změny souboru")); }

void FileWatchFeature::SetWatching(bool on) {
  StopPending();
  Rewatch();
  if (on) settle_timer_.start();
}

void FileWatchFeature::FollowItemFile() {
  file_ = form_.Scene().ItemLoaded() ? form_.Scene().LoadedFile() : std::string();
  item_file_ = form_.Scene().ItemFile();
  known_ = last_seen_ = StampOf(file_);
  StopPending();
  Rewatch();
}

void FileWatchFeature::AfterExport() {
  // Saved under another name, that name is the current item file, but the
  // loaded file is still the one painted: it stays the watched one.
  item_file_ = form_.Scene().ItemFile();
  if (!IsSameFile(item_file_, file_)) return;
  // Saved over it, the file differs from both what was shown and what was last
  // noticed only when the export has just replaced it: its notices are still to come.
  const FileStamp now = StampOf(file_);
  if (now != known_ && now != last_seen_) {
    known_ = last_seen_ = now;
    StopPending();
  }
  Rewatch();
}

void FileWatchFeature::Changed() {
  if (file_.empty() || !watch_action_->isChecked()) return;
  last_seen_ = StampOf(file_);
  failed_reads_ = 0;
  retry_timer_.stop();
  settle_timer_.start();
}

bool FileWatchFeature::ShowsWatchedFile() const {
  return form_.Scene().ItemLoaded() && form_.Scene().ItemFile() == item_file_;
}

void FileWatchFeature::Settled() {
  // While the current item file is a name a load chose but did not read, the
  // window names a file it does not show: wait for the next load or export.
  if (!ShowsWatchedFile() || !watch_action_->isChecked()) return;
  // A file renamed over the watched one, or one that came back, is watched anew.
  const QString file = QtFileName(file_);
  if (QFileInfo(file).isFile() && !watcher_.files().contains(file)) watcher_.addPath(file);
  Read();
}

void FileWatchFeature::Read() {
  if (!ShowsWatchedFile()) return;
  const FileStamp now = StampOf(file_);
  // A file that is gone keeps its image until it comes back.
  if (!now.exists || now == known_) return;
  // A BMP still being written reads without an error, its missing rows black:
  // it is waited for as a file that does not read yet, and read as it is at the last try.
  if (IsUnfinishedBmp(file_) && ReadAgainLater()) return;
  try {
    form_.Scene().ReloadItem();
  } catch (const Error&) {
    if (ReadAgainLater()) return;
    // Shown once: this state of the file is not read again.
    failed_reads_ = 0;
    known_ = now;
    throw;
  }
  known_ = now;
  failed_reads_ = 0;
  form_.Image->Changed();
  form_.Image->repaint();
  form_.UpdateZoom(form_.Scene().MouseX, form_.Scene().MouseY);
  emit Reloaded();
}

bool FileWatchFeature::ReadAgainLater() {
  if (++failed_reads_ >= timing_.reads) return false;
  retry_timer_.start();
  emit ReadFailed();
  return true;
}

void FileWatchFeature::Rewatch() {
  const QStringList watched = watcher_.files() + watcher_.directories();
  if (!watched.isEmpty()) watcher_.removePaths(watched);
  if (file_.empty() || !watch_action_->isChecked()) return;
  const QFileInfo file(QtFileName(file_));
  if (file.absoluteDir().exists()) watcher_.addPath(file.absolutePath());
  if (file.isFile()) watcher_.addPath(file.filePath());
}

void FileWatchFeature::StopPending() {
  settle_timer_.stop();
  retry_timer_.stop();
  failed_reads_ = 0;
}

}  // namespace tarvelin
