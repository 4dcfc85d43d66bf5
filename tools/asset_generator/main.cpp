// SPDX-License-Identifier: MIT
// Draws every picture that ships with the program: the four bodies with their
// previews, the menu pictures, the icon and the sample items.
#include <QGuiApplication>
#include <cstdio>
#include <exception>

#include "asset_generator/body_assets.h"
#include "asset_generator/picture_assets.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <source folder>\n", argv[0]);
    return 2;
  }
  // QPainter needs a GUI application but never a screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QString root = QString::fromLocal8Bit(argv[1]);
  try {
    tarvelin::WriteBodyAssets(root);
    tarvelin::WritePictureAssets(root);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
