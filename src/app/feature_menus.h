// SPDX-License-Identifier: MIT
#pragma once

#include <QMainWindow>
#include <QMenu>

namespace tarvelin {

// The menus of the features beyond the base window, after "Soubor": each is
// made on first use, so a window without those features shows only its own.
QMenu* ViewMenu(QMainWindow& window);    // "Zobrazení"
QMenu* ClientMenu(QMainWindow& window);  // "Klient"

}  // namespace tarvelin
