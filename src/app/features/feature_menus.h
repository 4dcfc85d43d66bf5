// SPDX-License-Identifier: MIT
#pragma once

#include <QAction>
#include <QMainWindow>
#include <QMenu>

namespace tarvelin {

// The menus of the features beyond the base window, after "Soubor": each is
// made on first use, so a window without those features shows only its own.
QMenu* ViewMenu(QMainWindow& window);    // "Zobrazení"
QMenu* ClientMenu(QMainWindow& window);  // "Klient"

// Adds a feature's action (for a submenu, its menuAction()) at the end of the
// file menu, below one separator that parts the features' items from its own.
void AddToFileMenu(QMenu& file_menu, QAction* action);

}  // namespace tarvelin
