// SPDX-License-Identifier: MIT
#include "app/startup/font_configuration.h"

namespace tarvelin {

// Qt asks DirectWrite for its fonts there: there is no configuration to read first.
std::optional<BackgroundTask> StartReadingFontConfiguration() { return std::nullopt; }

}  // namespace tarvelin
