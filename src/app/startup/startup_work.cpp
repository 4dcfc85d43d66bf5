// SPDX-License-Identifier: MIT
#include "app/startup/startup_work.h"

#include <utility>

#include "app/startup/font_configuration.h"
#include "app/startup/start_beside.h"

namespace tarvelin {

// The decoding writes bodies_ from its own thread, so bodies_ is declared before decoding_: made
// earlier and destroyed later.
StartupWork::StartupWork()
    : font_configuration_(StartReadingFontConfiguration()),
      decoding_(StartBeside([this] { bodies_ = LoadBodyImages(); })) {}

TBitmap32List StartupWork::TakeBodies() {
  // Until this wait ends, the other thread may still be writing bodies_.
  if (decoding_) decoding_->Wait();
  return std::move(bodies_);
}

}  // namespace tarvelin
