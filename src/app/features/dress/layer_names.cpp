// SPDX-License-Identifier: MIT
#include "app/features/dress/layer_names.h"

#include <QCoreApplication>
#include <array>

#include "outfit/worn_layer.h"

namespace tarvelin {

namespace {

// The context the names are translated in.
constexpr const char* kContext = "tarvelin::LayerNames";

// Indexed by layer minus one, so the order is fixed: layer 1 is the first entry and layer 22,
// "róba", is at index 21. The macro only marks a text for translation and leaves it as it is. Its
// context is written out each time because the extraction tool reads literals from the source, and
// it must stay equal to kContext for the lookup to succeed.
constexpr std::array<const char*, kLastLayer> kNames = {
    QT_TRANSLATE_NOOP("tarvelin::LayerNames", "jednoruční zbraň"),
    QT_TRANSLATE_NOOP("tarvelin::LayerNames", "obouruční zbraň"),
    QT_TRANSLATE_NOOP("tarvelin::LayerNames", "boty"),
    QT_TRANSLATE_NOOP("tarvelin::LayerNames", "kalhoty"),
    QT_TRANSLATE_NOOP("tarvelin::LayerNames", "košile"),
    QT_TRANSLATE_NOOP("tarvelin::LayerNames", "helma"),
    QT_TRANSLATE_NOOP("tarvelin::LayerNames", "rukavice"),
    QT_TRANSLATE_NOOP("tarvelin::LayerNames", "prsten"),
    QT_TRANSLATE_NOOP("tarvelin::LayerNames", "talisman"),
    QT_TRANSLATE_NOOP("tarvelin::LayerNames", "náhrdelník"),
    QT_TRANSLATE_NOOP("tarvelin::LayerNames", "vlasy"),
    QT_TRANSLATE_NOOP("tarvelin::LayerNames", "pás"),
    QT_TRANSLATE_NOOP("tarvelin::LayerNames", "trup"),
    QT_TRANSLATE_NOOP("tarvelin::LayerNames", "náramek"),
    QT_TRANSLATE_NOOP("tarvelin::LayerNames", "obličej"),
    QT_TRANSLATE_NOOP("tarvelin::LayerNames", "vousy"),
    QT_TRANSLATE_NOOP("tarvelin::LayerNames", "tunika"),
    QT_TRANSLATE_NOOP("tarvelin::LayerNames", "náušnice"),
    QT_TRANSLATE_NOOP("tarvelin::LayerNames", "rukávy"),
    QT_TRANSLATE_NOOP("tarvelin::LayerNames", "plášť"),
    QT_TRANSLATE_NOOP("tarvelin::LayerNames", "batoh"),
    QT_TRANSLATE_NOOP("tarvelin::LayerNames", "róba"),
    QT_TRANSLATE_NOOP("tarvelin::LayerNames", "sukně"),
    QT_TRANSLATE_NOOP("tarvelin::LayerNames", "nohavice")};

}  // namespace

// Translates on each call, so a caller gets the new language simply by asking again. The range
// check comes before the array is touched: layer 0 would otherwise become a huge index.
QString ShownLayerName(int layer) {
  if (!IsWornLayer(layer))
    return QCoreApplication::translate("tarvelin::LayerNames", "vrstva %1").arg(layer);
  return QCoreApplication::translate(kContext, kNames[static_cast<std::size_t>(layer - 1)]);
}

// The name is filled in last, so nothing in it can be mistaken for a place marker.
QString LayerCaption(int layer) { return QString("%1 %2").arg(layer).arg(ShownLayerName(layer)); }

}  // namespace tarvelin
