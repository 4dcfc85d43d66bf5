// SPDX-License-Identifier: MIT
// Usage: tarvelin-dress-shot CLIENT_DIR ITEM_FILE OUTPUT.png
// Starts the window with the client's bodies as the program does, with settings
// of its own, chooses CLIENT_DIR (a client of `make client-demo`) as the client
// folder, loads the item as a tunic, opens "Oblékání" beside the window, dresses
// the man in the demo client's shirt, pants, long hair and cloak and saves a
// picture of both windows (docs/dressed_paperdoll.png, `make screenshot`).
#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <algorithm>
#include <cstdio>

#include "app/features/dress/dress_feature.h"
#include "app/startup/application_setup.h"
#include "shot_support/client_shot.h"

namespace {

// Chooses the item of layer's row by typing its tile id, and gives it a hue.
void Wear(tarvelin::DressWindow& window, int layer, const char* tile, int hue) {
  QLineEdit* edit = window.Row(layer).ItemBox()->lineEdit();
  edit->setText(tile);
  emit edit->editingFinished();
  window.Row(layer).HueBox()->setValue(hue);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc != 4) {
    std::fprintf(stderr, "usage: tarvelin-dress-shot CLIENT_DIR ITEM_FILE OUTPUT.png\n");
    return 2;
  }
  tarvelin::SetUpApplication(application);
  tarvelin::shots::ClientShot shot(argv[1], 0);
  tarvelin::TForm1& form = shot.Form();
  tarvelin::DressFeature dress(form, shot.Client());
  form.LoadItemFile(argv[2]);
  dress.mnDress->trigger();
  tarvelin::DressWindow& window = *dress.Window();
  window.SetItemLayer(17);
  emit window.cbItemLayer->activated(window.cbItemLayer->currentIndex());
  Wear(window, 5, "0x1517", 5);
  Wear(window, 4, "0x152E", 6);
  Wear(window, 11, "0x203C", 4);
  Wear(window, 20, "0x1515", 7);
  window.cbDress->setChecked(true);
  // The magnifier on the tunic's belt.
  form.ImageMouseMove(98, 118);
  window.resize(window.sizeHint().width(), 640);
  QTest::qWait(500);
  // Each window drawn by itself, side by side, wherever the screen put them.
  const QPixmap left = form.grab(), right = window.grab();
  constexpr int kGap = 12;
  QPixmap picture(left.width() + kGap + right.width(), std::max(left.height(), right.height()));
  picture.fill(QColor(48, 48, 48));
  QPainter painter(&picture);
  painter.drawPixmap(0, 0, left);
  painter.drawPixmap(left.width() + kGap, 0, right);
  painter.end();
  if (!picture.save(argv[3])) {
    std::fprintf(stderr, "cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
