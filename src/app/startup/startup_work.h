// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "app/startup/body_images.h"
#include "base/work_threads.h"

namespace tarvelin {

// What the window program's start needs but no window does: reading the
// system's font configuration and decoding the body images, done beside the
// main thread while it connects to the display. Made before the QApplication,
// whose start it runs beside; neither touches anything of Qt, since Qt takes
// the first thread that makes one of its objects for its main thread.
class StartupWork {
 public:
  StartupWork();

  // The body images, once decoded; as LoadBodyImages gives them and raising
  // what it raises. Only once.
  TBitmap32List TakeBodies();

 private:
  TBitmap32List bodies_;
  // Waited for as they go; empty when the work was done at once.
  std::optional<BackgroundTask> font_configuration_;
  std::optional<BackgroundTask> decoding_;
};

}  // namespace tarvelin
