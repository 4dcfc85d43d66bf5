// SPDX-License-Identifier: MIT
// Usage: minimal_window WIDTH HEIGHT
// The reference for the window's start-up time: an empty Qt main window of the
// given size, shown as soon as the application exists.
#include <QApplication>
#include <QMainWindow>
#include <cstdlib>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.resize(argc > 2 ? std::atoi(argv[1]) : 640, argc > 2 ? std::atoi(argv[2]) : 480);
  window.show();
  return application.exec();
}
