// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace tarvelin {

// Draws the menu pictures (assets/menu/), the icon (assets/icon/) and the
// sample items (assets/samples/) and writes them under root. Raises Error when
// a file cannot be written.
void WritePictureAssets(const QString& root);

}  // namespace tarvelin
