// SPDX-License-Identifier: MIT
#include "app/startup/startup_item.h"

#include <QCoreApplication>

#include "base/file_bytes.h"

namespace tarvelin {

namespace {

const QEvent::Type kLoadStartupItem = static_cast<QEvent::Type>(QEvent::registerEventType());

}  // namespace

StartupItem::StartupItem(TForm1& form, std::string file) : form_(form), file_(std::move(file)) {
  // Posted events are delivered in the order they were posted.
  QCoreApplication::postEvent(this, new QEvent(kLoadStartupItem));
}

void StartupItem::customEvent(QEvent* event) {
  if (event->type() != kLoadStartupItem) return;
  form_.Runner().Run([this] {
    // The load passes over a name that is no file in silence, as only a dialog
    // can give it one; from the command line it is the user's mistake to show.
    FileBytes{file_};
    form_.LoadItemFile(file_);
  });
}

}  // namespace tarvelin
