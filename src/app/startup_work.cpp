// SPDX-License-Identifier: MIT
#include "app/startup_work.h"

#include <fontconfig/fontconfig.h>

namespace tarvelin {

// Qt reads the configuration the first time it needs a font, which is before
// the window can be laid out; read here, the parsing of the configuration files
// is done by then and Qt takes the result.
StartupWork::StartupWork()
    : font_configuration_([] { FcInit(); }),
      bodies_(std::async(std::launch::async, LoadBodyImages)) {}

StartupWork::~StartupWork() { font_configuration_.join(); }

TBitmap32List StartupWork::TakeBodies() { return bodies_.get(); }

}  // namespace tarvelin
