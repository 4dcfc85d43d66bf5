// SPDX-License-Identifier: MIT
#pragma once

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <cstdio>

namespace tarvelin::shots {

// Opens menu from window's menu bar, as a click on its title does, and saves a
// picture of the screen that the window covers, the open menu with it, at path.
// The program's exit status: 0, or 1 with a message when path cannot be written.
inline int SaveWindowWithMenu(QMainWindow& window, QMenu& menu, const char* path) {
  window.menuBar()->setActiveAction(menu.menuAction());
  QTest::qWait(500);
  const QRect area = window.frameGeometry();
  const QPixmap picture =
      window.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
  menu.hide();
  if (!picture.save(path)) {
    std::fprintf(stderr, "cannot write %s\n", path);
    return 1;
  }
  return 0;
}

}  // namespace tarvelin::shots
