// SPDX-License-Identifier: MIT
#pragma once

#include <QMimeData>
#include <QObject>
#include <optional>
#include <string>

#include "app/form/tform1.h"

namespace tarvelin {

// The file a drag carries first, as the file functions take its name, when it
// is a local file and not a folder; nullopt for anything else.
std::optional<std::string> DraggedItemFile(const QMimeData& data);

// Drag and drop: an item file dropped anywhere on the window is loaded as the
// open dialog would load it (TForm1::LoadItemFile), with the same messages for
// a bad file; of several files, the first. The drop is always a copy, so the
// dragged file stays where it is. A drag whose first item is a folder or not a
// local file, or that cannot be a copy, is refused, so that the pointer shows
// it cannot drop.
class DropFeature : public QObject {
  Q_OBJECT

 public:
  explicit DropFeature(TForm1& form);
  ~DropFeature() override;

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override;

 private:
  TForm1& form_;
};

}  // namespace tarvelin
