// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>

namespace tarvelin {

// Gives the application what every window of it shares: the name "Tarvelin"
// (the caption of its message boxes), the Fusion style with its palette, the
// icon, and the font "Tahoma" at 11 pixels. Where the system has no Tahoma the
// compatible font file of the Wine fonts is registered; failing that, a sans
// font of the same size is used. Qt's own texts (its dialogs' labels and
// buttons, the edit menus) are Czech where Qt's Czech translations are
// installed, with "Storno" for the Cancel button.
void SetUpApplication(QApplication& application);

}  // namespace tarvelin
