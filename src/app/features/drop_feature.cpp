// SPDX-License-Identifier: MIT
#include "app/features/drop_feature.h"

#include <QApplication>
#include <QDropEvent>
#include <QFileInfo>
#include <QUrl>
#include <QWidget>

#include "app/file_names.h"

namespace tarvelin {

std::optional<std::string> DraggedItemFile(const QMimeData& data) {
  const QList<QUrl> urls = data.urls();
  if (urls.isEmpty() || !urls.front().isLocalFile()) return std::nullopt;
  const QString path = urls.front().toLocalFile();
  if (!QFileInfo(path).isFile()) return std::nullopt;
  return CoreFileName(path);
}

DropFeature::DropFeature(TForm1& form) : form_(form) {
  form.setAcceptDrops(true);
  // Filtered for the whole application, since a drag over one of the window's
  // text fields goes to that field first.
  qApp->installEventFilter(this);
}

DropFeature::~DropFeature() { qApp->removeEventFilter(this); }

bool DropFeature::eventFilter(QObject* receiver, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
  auto* widget = qobject_cast<QWidget*>(receiver);
  if (widget == nullptr || widget->window() != &form_) return false;
  auto* drop = static_cast<QDropEvent*>(event);
  const std::optional<std::string> file = DraggedItemFile(*drop->mimeData());
  if (!file || !drop->possibleActions().testFlag(Qt::CopyAction)) {
    drop->ignore();
    return true;
  }
  // Taken as a copy whatever the source proposes: after a move, a file manager
  // deletes the file it dragged.
  drop->setDropAction(Qt::CopyAction);
  drop->accept();
  if (type == QEvent::Drop) {
    // Loaded once the drop has ended, so that the dragging program is not kept
    // waiting by an error box.
    QMetaObject::invokeMethod(
        this, [this, name = *file] { form_.Runner().Run([&] { form_.LoadItemFile(name); }); },
        Qt::QueuedConnection);
  }
  return true;
}

}  // namespace tarvelin
