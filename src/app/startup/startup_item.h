// SPDX-License-Identifier: MIT
#pragma once

#include <QEvent>
#include <QObject>
#include <string>

#include "app/form/tform1.h"

namespace tarvelin {

// Opening from the desktop: loads the item named on the command line once the
// window is up and its hue table is read, as the open dialog would load it (so
// "Partial hue" is offered when the table loaded). A name that is no readable
// file gets the error box that such a file gets from the readers.
class StartupItem : public QObject {
  Q_OBJECT

 public:
  // Posts the load to itself: made after form, whose creation posted
  // WM_LOADHUES, the load is delivered after the hue table is read.
  StartupItem(TForm1& form, std::string file);

 protected:
  void customEvent(QEvent* event) override;

 private:
  TForm1& form_;
  const std::string file_;
};

}  // namespace tarvelin
