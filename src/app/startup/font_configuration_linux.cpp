// SPDX-License-Identifier: MIT
#include <fontconfig/fontconfig.h>

#include "app/startup/font_configuration.h"
#include "app/startup/start_beside.h"

namespace tarvelin {

// Qt reads the configuration the first time it needs a font, which is before
// the window can be laid out; read here, the parsing of the configuration files
// is done by then and Qt takes the result.
std::optional<BackgroundTask> StartReadingFontConfiguration() {
  return StartBeside([] { FcInit(); });
}

}  // namespace tarvelin
