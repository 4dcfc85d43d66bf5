// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <optional>

#include "app/startup/language.h"

namespace tarvelin {

// Gives the application what every window of it shares: the name "Tarvelin"
// (the caption of its message boxes), the Fusion style with its palette, the
// icon, and the font "Tahoma" at 11 pixels. Where the system has no Tahoma the
// compatible font file of the Wine fonts is registered; failing that, a sans
// font of the same size is used. The window's texts and Qt's own are in
// language (UseLanguage); for nullopt, in the one the user chose last
// (RememberedLanguage).
void SetUpApplication(QApplication& application,
                      std::optional<Language> language = Language::kCzech);

}  // namespace tarvelin
