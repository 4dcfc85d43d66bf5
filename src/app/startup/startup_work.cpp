// SPDX-License-Identifier: MIT
#include "app/startup/startup_work.h"

#include <fontconfig/fontconfig.h>

#include <utility>

#include "app/startup/start_beside.h"

namespace tarvelin {

// Qt reads the configuration the first time it needs a font, which is before
// the window can be laid out; read here, the parsing of the configuration files
// is done by then and Qt takes the result.
StartupWork::StartupWork()
    : font_configuration_(StartBeside([] { FcInit(); })),
      decoding_(StartBeside([this] { bodies_ = LoadBodyImages(); })) {}

TBitmap32List StartupWork::TakeBodies() {
  if (decoding_) decoding_->Wait();
  return std::move(bodies_);
}

}  // namespace tarvelin
