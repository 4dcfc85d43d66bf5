// SPDX-License-Identifier: MIT
#pragma once

#include <future>
#include <thread>

#include "app/body_images.h"

namespace tarvelin {

// What the window program's start needs but no window does: reading the
// system's font configuration and decoding the body images, done on threads of
// their own while the main thread connects to the display. Made before the
// QApplication, whose start it runs beside.
class StartupWork {
 public:
  StartupWork();
  // Waits for the font configuration to be read.
  ~StartupWork();
  StartupWork(const StartupWork&) = delete;
  StartupWork& operator=(const StartupWork&) = delete;

  // The body images, once decoded; as LoadBodyImages gives them and raising
  // what it raises. Only once.
  TBitmap32List TakeBodies();

 private:
  std::thread font_configuration_;
  std::future<TBitmap32List> bodies_;
};

}  // namespace tarvelin
