// SPDX-License-Identifier: MIT
// Usage: tarvelin-hue-browser-shot HUES_FILE ITEM_FILE OUTPUT.png [FILTER]
// Starts the window with the hue browser as the program does, loads the item,
// opens "Odstíny" beside the window, types FILTER (default "red"), moves down
// four rows, and saves a picture of the screen area both windows cover
// (docs/hue_browser.png, `make screenshot`).
#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <cstdio>

#include "app/dialogs/qt_user_dialogs.h"
#include "app/features/hue_browser_feature.h"
#include "app/form/tform1.h"
#include "app/startup/application_setup.h"
#include "app/startup/body_images.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc != 4 && argc != 5) {
    std::fprintf(stderr,
                 "usage: tarvelin-hue-browser-shot HUES_FILE ITEM_FILE OUTPUT.png [FILTER]\n");
    return 2;
  }
  tarvelin::SetUpApplication(application);
  tarvelin::HueTable hues;
  tarvelin::QtUserDialogs dialogs;
  tarvelin::TForm1 form(hues, argv[1], tarvelin::LoadBodyImages(), dialogs);
  tarvelin::HueBrowserFeature browser(form);
  form.move(10, 10);
  form.show();
  QTest::qWait(300);
  form.LoadItemFile(argv[2]);
  form.CheckBox->click();
  form.HueNumber->SetValue(33);
  browser.OpenAction()->trigger();
  tarvelin::HueBrowserWindow& window = *browser.Window();
  window.resize(window.width(), form.height());
  window.move(form.frameGeometry().right() + 12, form.y());
  QTest::keyClicks(window.Filter(), argc == 5 ? argv[4] : "red");
  for (int i = 0; i < 4; ++i) QTest::keyClick(window.Filter(), Qt::Key_Down);
  QTest::qWait(500);
  const QRect area = form.frameGeometry().united(window.frameGeometry()).adjusted(-10, -10, 10, 10);
  const QPixmap shot =
      form.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
  if (!shot.save(argv[3])) {
    std::fprintf(stderr, "cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
