// SPDX-License-Identifier: MIT
#include "app/features/feature_menus.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMenuBar>

namespace tarvelin {

namespace {

// The menus in the order they stand in the menu bar, whichever is made first.
constexpr const char* kMenuOrder[] = {"mnView", "mnClient"};

constexpr char kTextContext[] = "FeatureMenus";

// A menu of the features, which no one feature owns: it sets its own title
// anew when the language changes.
class FeatureMenu : public QMenu {
 public:
  FeatureMenu(const char* title, QWidget* parent) : QMenu(parent), title_(title) { SetTitle(); }

 protected:
  void changeEvent(QEvent* event) override {
    QMenu::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) SetTitle();
  }

 private:
  void SetTitle() { setTitle(QCoreApplication::translate(kTextContext, title_)); }

  const char* title_;
};

QMenu* MenuNamed(QMainWindow& window, const char* name, const char* title) {
  if (auto* menu = window.menuBar()->findChild<QMenu*>(name)) return menu;
  auto* menu = new FeatureMenu(title, window.menuBar());
  menu->setObjectName(name);
  // Before the first menu of the order that comes after this one, if there is one.
  QAction* before = nullptr;
  bool after_this = false;
  for (const char* other : kMenuOrder) {
    if (after_this && before == nullptr) {
      if (auto* later = window.menuBar()->findChild<QMenu*>(other)) before = later->menuAction();
    }
    if (QString(other) == name) after_this = true;
  }
  window.menuBar()->insertMenu(before, menu);
  return menu;
}

}  // namespace

QMenu* ViewMenu(QMainWindow& window) {
  return MenuNamed(window, "mnView", QT_TRANSLATE_NOOP("FeatureMenus", "Zobrazení"));
}

QMenu* ClientMenu(QMainWindow& window) {
  return MenuNamed(window, "mnClient", QT_TRANSLATE_NOOP("FeatureMenus", "Klient"));
}

void AddToFileMenu(QMenu& file_menu, QAction* action) {
  constexpr char kSeparatorName[] = "mnFileFeatures";
  bool parted = false;
  for (const QAction* existing : file_menu.actions())
    parted |= existing->objectName() == kSeparatorName;
  if (!parted) file_menu.addSeparator()->setObjectName(kSeparatorName);
  file_menu.addAction(action);
}

}  // namespace tarvelin
