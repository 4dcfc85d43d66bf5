// SPDX-License-Identifier: MIT
#include "app/features/feature_menus.h"

#include <QMenuBar>

#include "window_fixture.h"

namespace tarvelin {
namespace {

using FeatureMenusTest = testing::WindowTest;

// Asks for the client menu before the view menu and still expects "Zobrazení" ahead of "Klient",
// so a menu's place must not come from the order of creation; a repeated call must return the same
// menu.
TEST_F(FeatureMenusTest, StandAfterTheFileMenuInTheirOrderWhicheverIsMadeFirst) {
  TForm1& f = Start();
  QMenu* client = ClientMenu(f);
  QMenu* view = ViewMenu(f);
  EXPECT_EQ(ViewMenu(f), view);  // made once
  QStringList titles;
  for (QAction* action : f.menuBar()->actions()) titles << action->text();
  EXPECT_EQ(titles, (QStringList{"Soubor", "Zobrazení", "Klient"}));
  EXPECT_EQ(client->title(), "Klient");
}

}  // namespace
}  // namespace tarvelin
