// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace tarvelin {

// Draws the four bodies and writes them to assets/bodies/<stem>.body under root,
// with previews at one and three times their size in docs/bodies/. Raises Error
// when a figure strays out of its box or a file cannot be written.
void WriteBodyAssets(const QString& root);

}  // namespace tarvelin
