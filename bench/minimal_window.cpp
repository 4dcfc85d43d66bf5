// SPDX-License-Identifier: MIT
// Usage: minimal_window WIDTH HEIGHT [text]
// The reference for the window's start-up time: an empty Qt main window of the
// given size, shown as soon as the application exists. With "text" it has a
// menu bar with one menu and a line of text, so that it needs what any window
// that shows text needs: the fonts and the check for a desktop's global menu.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QMainWindow window;
  if (argc > 3 && std::strcmp(argv[3], "text") == 0) {
    window.menuBar()->addMenu("Soubor");
    window.setCentralWidget(new QLabel("Zoom (0,0)"));
  }
  window.resize(argc > 2 ? std::atoi(argv[1]) : 640, argc > 2 ? std::atoi(argv[2]) : 480);
  window.show();
  return application.exec();
}
