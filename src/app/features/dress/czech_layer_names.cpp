// SPDX-License-Identifier: MIT
#include "app/features/dress/czech_layer_names.h"

#include <array>

#include "outfit/worn_layer.h"

namespace tarvelin {

namespace {

// Names layers for display from one table whose index is the layer number less one, so layer 1
// reads the first entry and layer 22 the entry at index 21, "róba". The array takes its size from
// kLastLayer: an entry too many would not compile, but one too few would leave a null pointer at
// the end. LayerCaption takes its name from CzechLayerName, so numbers without a name read alike
// in both.
constexpr std::array<const char*, kLastLayer> kNames = {"jednoruční zbraň",
                                                        "obouruční zbraň",
                                                        "boty",
                                                        "kalhoty",
                                                        "košile",
                                                        "helma",
                                                        "rukavice",
                                                        "prsten",
                                                        "talisman",
                                                        "náhrdelník",
                                                        "vlasy",
                                                        "pás",
                                                        "trup",
                                                        "náramek",
                                                        "obličej",
                                                        "vousy",
                                                        "tunika",
                                                        "náušnice",
                                                        "rukávy",
                                                        "plášť",
                                                        "batoh",
                                                        "róba",
                                                        "sukně",
                                                        "nohavice"};

}  // namespace

QString CzechLayerName(int layer) {
  // Has to come before the lookup: a layer of 0 would make layer - 1 a huge std::size_t index.
  if (!IsWornLayer(layer)) return QString("vrstva %1").arg(layer);
  return QString::fromUtf8(kNames[static_cast<std::size_t>(layer - 1)]);
}

// Each arg fills the lowest place marker left, so the number takes %1 and the name %2: 22 gives
// "22 róba".
QString LayerCaption(int layer) { return QString("%1 %2").arg(layer).arg(CzechLayerName(layer)); }

}  // namespace tarvelin
