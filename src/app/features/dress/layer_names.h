// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace tarvelin {

// The name of paperdoll layer 1..24 ("róba", "robe") in the window's language.
QString ShownLayerName(int layer);

// "22 róba": the layer's number and name.
QString LayerCaption(int layer);

}  // namespace tarvelin
