// SPDX-License-Identifier: MIT
#pragma once

#include <QAction>
#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <string>

#include "base/file_stamp.h"
#include "app/form/tform1.h"

namespace tarvelin {

// How long the live reload waits: for a change to settle, and between the reads
// of a file that does not read yet.
struct ReloadTiming {
  std::chrono::milliseconds settle{150};
  std::chrono::milliseconds retry{250};
  int reads = 4;  // reads of a changed file before its error is shown
};

// Live reload: while an item is loaded, watches the file it was loaded from
// (and its folder, since a paint program may write a new file and rename it
// over the old one) and, once its changes have settled, shows it again with the
// user's state kept (ItemScene::ReloadItem). A read that fails, or a BMP
// shorter than its header says, is tried again; when the last read fails the
// error box shows once and the last good image stays, and a short BMP then
// shows as it reads. A file that goes away keeps its image, and is followed
// again when it comes back. The window's own export over the watched file is
// not taken for a change; an export under another name becomes the current
// item file but is not watched.
// "Soubor" → "Sledovat změny souboru" turns it off and on, remembered; while it
// is off nothing is watched, and a change made meanwhile shows when it is on again.
class FileWatchFeature : public QObject {
  Q_OBJECT

 public:
  // Adds the menu item to form's file menu and follows form's loads and exports.
  explicit FileWatchFeature(TForm1& form, ReloadTiming timing = {});

  QAction* WatchAction() const { return watch_action_; }

 signals:
  // A changed file was read and the preview repainted.
  void Reloaded();
  // A read of a changed file failed, or found it unfinished, and will be tried again.
  void ReadFailed();

 private:
  void RetranslateTexts();
  void SetWatching(bool on);
  // Takes the loaded file as it is now for the one last shown.
  void FollowItemFile();
  // Whether the current item file is the name the last load or export gave it,
  // not one a load chose and did not read.
  bool ShowsWatchedFile() const;
  void AfterExport();
  void Changed();
  void Settled();
  void Read();
  // Counts a read that did not show the file; true when another is left, and
  // then starts its timer.
  bool ReadAgainLater();
  void Rewatch();
  void StopPending();

  TForm1& form_;
  const ReloadTiming timing_;
  QAction* watch_action_;
  QFileSystemWatcher watcher_;
  QTimer settle_timer_;
  QTimer retry_timer_;
  std::string file_;       // the watched file; empty while no item is loaded
  std::string item_file_;  // the current item file after the last load or export
  FileStamp known_;        // the file as last shown, or as the window wrote it
  FileStamp last_seen_;    // the file at the last change noticed
  int failed_reads_ = 0;
};

}  // namespace tarvelin
