// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace tarvelin {

// The Czech name of paperdoll layer 1..24 ("róba"), as the window shows it.
QString CzechLayerName(int layer);

// "22 róba": the layer's number and Czech name.
QString LayerCaption(int layer);

}  // namespace tarvelin
