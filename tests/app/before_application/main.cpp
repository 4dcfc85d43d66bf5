// SPDX-License-Identifier: MIT
// The body images are decoded beside the QApplication's construction. Qt takes
// the first thread that makes one of its objects for its main one, for as long
// as that thread lives; so the decoding runs on a thread kept alive while the
// QApplication is made, and any Qt object it made shows in the QApplication's
// warning. A program of its own: the window's tests make their QApplication
// before any test runs.
#include <QApplication>
#include <QString>
#include <cstdio>
#include <latch>

#include "app/startup/body_images.h"
#include "base/work_threads.h"

namespace {

QString messages;

void KeepMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
  messages += message + '\n';
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(KeepMessage);
  tarvelin::TBitmap32List bodies;
  std::latch decoded(1);
  std::latch application_made(1);
  tarvelin::BackgroundTask beside([&] {
    bodies = tarvelin::LoadBodyImages();
    decoded.count_down();
    application_made.wait();
  });
  decoded.wait();
  const QApplication application(argc, argv);
  application_made.count_down();
  beside.Wait();
  if (messages.contains("main() thread") || bodies[0].Width() == 0) {
    std::fprintf(stderr, "The body images touched Qt beside its main thread:\n%s",
                 qPrintable(messages));
    return 1;
  }
  return 0;
}
