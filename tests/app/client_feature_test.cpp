// SPDX-License-Identifier: MIT
// The client's bodies in the window: the menu "Klient", the gargoyles beside the
// body group, the skin hue, the remembered folder and the client's hue file.
#include "app/features/client_feature.h"

#include <algorithm>
#include <filesystem>

#include "app/features/feature_menus.h"
#include "image/game_hue.h"
#include "support/body_client.h"
#include "support/path_text.h"
#include "window_fixture.h"

namespace tarvelin::testing {
namespace {

// A point of the client bodies' grey, outside the built-in bodies' figures, and
// one of the built-in figures, outside the client bodies.
const QPoint kClientPoint(5, 3), kFigurePoint(50, 60);

class ClientFeatureTest : public WindowTest {
 protected:
  // The feature on the started window, its start-up done, the remembered
  // folder read.
  ClientFeature& AddFeature() {
    auto* feature = new ClientFeature(form());  // the window owns it
    Settle();
    EXPECT_TRUE(QTest::qWaitFor([feature] { return !feature->ReadingRememberedFolder(); }));
    return *feature;
  }

  void ChooseFolder(ClientFeature& feature, const std::string& folder) {
    dialogs_.folder_answers.push_back(QString::fromStdString(folder));
    feature.mnChooseClient->trigger();
  }

  // What the preview shows at the client bodies' grey point, for body i under hue.
  static TColor32 ClientGrey(int i, const GameHue* hue = nullptr) {
    return GameColour32(hue ? GameHuedWord(BodyGreyWord(i), *hue) : BodyGreyWord(i));
  }
  TColor32 ShownAt(QPoint p) { return Shown(p.x(), p.y()); }

  // A feature on the started window with folder remembered, whose reading has
  // begun and not yet been taken up: only its queued start has run.
  ClientFeature& AddFeatureReading(const std::string& folder) {
    QSettings().setValue("client/folder", QString::fromStdString(folder));
    auto* feature = new ClientFeature(form());
    QCoreApplication::sendPostedEvents(feature, QEvent::MetaCall);
    return *feature;
  }

  const std::string client_ = dir_.File("client");
};

TEST_F(ClientFeatureTest, SwitchesBodiesAndKeepsTheGargoylesAndTheGroupConsistent) {
  WriteBodyClient(client_);
  TForm1& f = Start();
  ClientFeature& feature = AddFeature();
  QStringList items;
  for (QAction* action : ClientMenu(f)->actions()) {
    if (!action->isSeparator()) items << action->text();
  }
  EXPECT_EQ(items, (QStringList{"Vybrat složku klienta…", "Vestavěná těla", "Gargoyl", "Gargoylka",
                                "Barva kůže…"}));
  for (QAction* action :
       {feature.mnBuiltInBodies, feature.mnGargoyle, feature.mnGargoyleWoman, feature.mnSkinHue}) {
    EXPECT_FALSE(action->isEnabled()) << action->text();
  }
  EXPECT_EQ(ShownAt(kFigurePoint), BodyGrey(0));

  // The four bodies of the group become the client's.
  ChooseFolder(feature, client_);
  ASSERT_TRUE(dialogs_.errors.empty()) << dialogs_.errors[0];
  EXPECT_EQ(dialogs_.folders_shown.back().caption, "Vybrat složku klienta");
  EXPECT_EQ(ShownAt(kClientPoint), ClientGrey(0));
  EXPECT_EQ(ShownAt({0, 0}), kOpaqueBlack);  // transparent over the scene's black
  EXPECT_EQ(ShownAt({1, 0}), GameColour32(kBodyRedWord));
  EXPECT_EQ(ShownAt(kFigurePoint), kOpaqueBlack);
  EXPECT_TRUE(feature.mnGargoyle->isEnabled());
  Click(f.grpGump->Button(2));
  EXPECT_EQ(ShownAt(kClientPoint), ClientGrey(2));

  // A gargoyle clears the group; the other gargoyle unchecks it; choosing the
  // chosen one again keeps it.
  feature.mnGargoyle->trigger();
  EXPECT_EQ(f.grpGump->ItemIndex(), -1);
  EXPECT_TRUE(feature.mnGargoyle->isChecked());
  EXPECT_EQ(ShownAt(kClientPoint), ClientGrey(kGargoyleMan));
  feature.mnGargoyleWoman->trigger();
  feature.mnGargoyleWoman->trigger();
  EXPECT_FALSE(feature.mnGargoyle->isChecked());
  EXPECT_TRUE(feature.mnGargoyleWoman->isChecked());
  EXPECT_EQ(f.grpGump->ItemIndex(), -1);
  // Larger than the scene: cut off at the view's edge.
  EXPECT_EQ(ShownAt({451, 293}), ClientGrey(kGargoyleWoman));

  // A body of the group unchecks the gargoyles.
  Click(f.grpGump->Button(1));
  EXPECT_EQ(f.grpGump->ItemIndex(), 1);
  EXPECT_FALSE(feature.mnGargoyle->isChecked() || feature.mnGargoyleWoman->isChecked());
  EXPECT_EQ(ShownAt(kClientPoint), ClientGrey(1));
  EXPECT_EQ(ShownAt({451, 293}), kOpaqueBlack);

  // Back to the built-in bodies from a gargoyle: the group's body it replaced.
  feature.mnGargoyle->trigger();
  feature.mnBuiltInBodies->trigger();
  EXPECT_EQ(f.grpGump->ItemIndex(), 1);
  EXPECT_FALSE(feature.mnGargoyle->isChecked());
  EXPECT_FALSE(feature.mnGargoyle->isEnabled());
  EXPECT_EQ(ShownAt(kFigurePoint), BodyGrey(1));
  EXPECT_TRUE(dialogs_.errors.empty());
}

TEST_F(ClientFeatureTest, AnOlderClientsBodiesStandBesideTheBuiltInOnes) {
  TForm1& f = Start();
  ClientFeature& feature = AddFeature();
  struct Case {
    const char* what;
    std::vector<int> held;
    // A gargoyle's tip: its own name (Qt's default) where it can be chosen.
    QString gargoyle_tip, gargoyle_woman_tip;
  };
  for (const Case& c :
       {Case{"before gargoyles",
             {0, 1, 2, 3},
             "Složka klienta nemá gump 666.",
             "Složka klienta nemá gump 665."},
        Case{"before elves, one gargoyle", {0, 1, 4}, "Gargoyl", "Složka klienta nemá gump 665."},
        Case{"every body", {0, 1, 2, 3, 4, 5}, "Gargoyl", "Gargoylka"}}) {
    SCOPED_TRACE(c.what);
    const std::string folder = dir_.File(c.what);
    WriteBodyClientOf(folder, c.held);
    ChooseFolder(feature, folder);
    ASSERT_TRUE(dialogs_.errors.empty()) << dialogs_.errors[0];
    for (const auto& [action, tip] : {std::pair{feature.mnGargoyle, c.gargoyle_tip},
                                      std::pair{feature.mnGargoyleWoman, c.gargoyle_woman_tip}}) {
      EXPECT_EQ(action->toolTip(), tip);
      EXPECT_EQ(action->isEnabled(), tip == action->text()) << tip;
    }
    // Each body of the group: the client's where it has one, else the built-in one.
    for (int i = 0; i < 4; ++i) {
      Click(f.grpGump->Button(i));
      const bool held = std::find(c.held.begin(), c.held.end(), i) != c.held.end();
      EXPECT_EQ(ShownAt(held ? kClientPoint : kFigurePoint), held ? ClientGrey(i) : BodyGrey(i))
          << i;
    }
    // The gargoyle man chosen, for the next folder to take away.
    feature.mnGargoyle->trigger();
  }
  // A chosen gargoyle that the next folder lacks gives way to the group's body it replaced.
  ASSERT_TRUE(feature.mnGargoyle->isChecked());
  const std::string older = dir_.File("older");
  WriteClientBeforeGargoyles(older);
  ChooseFolder(feature, older);
  EXPECT_FALSE(feature.mnGargoyle->isChecked());
  EXPECT_EQ(f.grpGump->ItemIndex(), 3);
  EXPECT_EQ(ShownAt(kClientPoint), ClientGrey(3));
  EXPECT_TRUE(dialogs_.errors.empty());
}

TEST_F(ClientFeatureTest, AFolderThatDoesNotReadChangesNothing) {
  WriteBodyClientOf(client_, {});
  TForm1& f = Start();
  ClientFeature& feature = AddFeature();
  ChooseFolder(feature, client_);
  ASSERT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_EQ(dialogs_.errors[0], QString::fromStdString("The gump art file \"" +
                                                       PathIn(client_, "gumpartLegacyMUL.uop") +
                                                       "\" holds no body gump: none of 12, 13, "
                                                       "14, 15, 666 and 665."));
  EXPECT_EQ(ShownAt(kFigurePoint), BodyGrey(0));
  EXPECT_FALSE(feature.mnGargoyle->isEnabled());
  EXPECT_FALSE(QSettings().contains("client/folder"));
  // A cancelled dialog neither.
  feature.mnChooseClient->trigger();
  EXPECT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_EQ(f.grpGump->ItemIndex(), 0);
}

TEST_F(ClientFeatureTest, SkinHueRecoloursTheClientBodiesGreys) {
  WriteBodyClient(client_);
  Start();
  ClientFeature& feature = AddFeature();
  ChooseFolder(feature, client_);
  const GameHue hue = MakeGameHue(hues_, 2999, GameHueRule::kPartial);
  dialogs_.integer_answers = {2999};
  feature.mnSkinHue->trigger();
  const FakeDialogs::IntegerDialog& asked = dialogs_.integers_shown.back();
  EXPECT_EQ(asked.caption, "Barva kůže");
  EXPECT_EQ(asked.value, 0);
  EXPECT_EQ(asked.min, 0);
  EXPECT_EQ(asked.max, 3000);  // the hue table's
  EXPECT_EQ(ShownAt(kClientPoint), ClientGrey(0, &hue));
  EXPECT_EQ(ShownAt({1, 0}), GameColour32(kBodyRedWord));
  feature.mnGargoyle->trigger();
  EXPECT_EQ(ShownAt(kClientPoint), ClientGrey(kGargoyleMan, &hue));

  // A hue the table lacks, and a cancelled dialog, change nothing.
  dialogs_.integer_answers = {3001, std::nullopt};
  feature.mnSkinHue->trigger();
  ASSERT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_EQ(dialogs_.errors[0], "Skin hue 3001 is not in the hue file; it holds 3000 hues.");
  feature.mnSkinHue->trigger();
  EXPECT_EQ(dialogs_.integers_shown.back().value, 2999);
  EXPECT_EQ(ShownAt(kClientPoint), ClientGrey(kGargoyleMan, &hue));
  EXPECT_TRUE(feature.mnGargoyle->isChecked());

  dialogs_.integer_answers = {0};
  feature.mnSkinHue->trigger();
  EXPECT_EQ(ShownAt(kClientPoint), ClientGrey(kGargoyleMan));
}

TEST_F(ClientFeatureTest, SkinHueWaitsForAHueTableAndAsksWithinIt) {
  WriteBodyClient(client_);
  struct Case {
    const char* what;
    bool program_hues, client_hues;
    int hue_count;  // 0: no table, the item disabled
  };
  for (const Case& c :
       {Case{"no hue table", false, false, 0}, Case{"the client's table", false, true, 16},
        Case{"the program's table first", true, true, 3000}}) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(client_ + "/hues.mul");
    if (c.client_hues) WriteFile(client_ + "/hues.mul", OffsetWordHueFile(708 * 2));
    std::filesystem::remove(dir_.File("hues.mul"));
    c.program_hues ? Start() : Start(std::nullopt);
    ClientFeature& feature = AddFeature();
    ChooseFolder(feature, client_);
    ASSERT_TRUE(dialogs_.errors.empty()) << dialogs_.errors[0];
    EXPECT_EQ(feature.mnSkinHue->isEnabled(), c.hue_count > 0);
    EXPECT_EQ(feature.mnSkinHue->toolTip(),
              c.hue_count > 0 ? "Barva kůže…" : "Není načten soubor hues.mul.");
    if (c.hue_count == 0) continue;
    feature.mnSkinHue->trigger();
    ASSERT_FALSE(dialogs_.integers_shown.empty());
    EXPECT_EQ(dialogs_.integers_shown.back().max, c.hue_count);
  }
}

TEST_F(ClientFeatureTest, RemembersTheFolderAndSkinHueAndFallsBackWithOneMessage) {
  WriteBodyClient(client_);
  Start();
  ClientFeature& feature = AddFeature();
  ChooseFolder(feature, client_);
  dialogs_.integer_answers = {7};
  feature.mnSkinHue->trigger();
  const QString folder = QSettings().value("client/folder").toString();
  const int skin_hue = QSettings().value("client/skinHue").toInt();
  EXPECT_EQ(folder, QString::fromStdString(client_));
  EXPECT_EQ(skin_hue, 7);

  // The next run takes both up.
  const GameHue hue = MakeGameHue(hues_, 7, GameHueRule::kPartial);
  const auto next_run = [&](const QString& remembered) {
    Start();
    QSettings().setValue("client/folder", remembered);
    QSettings().setValue("client/skinHue", skin_hue);
    return &AddFeature();
  };
  ClientFeature* again = next_run(folder);
  EXPECT_EQ(ShownAt(kClientPoint), ClientGrey(0, &hue));
  EXPECT_TRUE(again->mnGargoyle->isEnabled());
  EXPECT_TRUE(dialogs_.errors.empty());

  // A folder that no longer reads: the built-in bodies, one message, kept.
  WriteBodyClientOf(client_, {});
  again = next_run(folder);
  ASSERT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_EQ(
      dialogs_.errors[0],
      QString::fromStdString("The gump art file \"" + PathIn(client_, "gumpartLegacyMUL.uop") +
                             "\" holds no body gump: none of 12, 13, "
                             "14, 15, 666 and 665. The built-in bodies are shown instead."));
  EXPECT_EQ(ShownAt(kFigurePoint), BodyGrey(0));
  EXPECT_FALSE(again->mnGargoyle->isEnabled());
  EXPECT_EQ(QSettings().value("client/folder").toString(), folder);
  EXPECT_EQ(QSettings().value("client/skinHue").toInt(), 7);

  // A remembered skin hue the hue table lacks: the bodies without it, one message.
  WriteBodyClient(client_);
  std::filesystem::remove(dir_.File("hues.mul"));
  Start(std::nullopt);
  QSettings().setValue("client/folder", folder);
  QSettings().setValue("client/skinHue", skin_hue);
  dialogs_.errors.clear();
  AddFeature();
  ASSERT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_EQ(dialogs_.errors[0],
            "Skin hue 7 needs the hue file hues.mul, which is not loaded. The bodies are shown "
            "without it.");
  EXPECT_EQ(ShownAt(kClientPoint), ClientGrey(0));
}

TEST_F(ClientFeatureTest, TheWindowShowsTheBuiltInBodiesWhileTheRememberedFolderIsRead) {
  WriteBodyClient(client_);
  Start();
  ClientFeature& feature = AddFeatureReading(client_);
  EXPECT_TRUE(feature.ReadingRememberedFolder());
  // Read without a pump, which could take the folder up.
  EXPECT_EQ(Opaque(form().Image->DisplayedPicture().Pixel(kFigurePoint.x(), kFigurePoint.y())),
            BodyGrey(0));
  EXPECT_FALSE(feature.mnGargoyle->isEnabled());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !feature.ReadingRememberedFolder(); }));
  EXPECT_EQ(ShownAt(kClientPoint), ClientGrey(0));
  EXPECT_TRUE(feature.mnGargoyle->isEnabled());

  // A window closed during the read waits for it and takes nothing up.
  Start();
  AddFeatureReading(client_);
  form_.reset();
  Settle();
  EXPECT_TRUE(dialogs_.errors.empty());
}

TEST_F(ClientFeatureTest, AFolderChosenDuringTheRememberedOnesReadStays) {
  WriteBodyClient(client_);
  const std::string remembered = dir_.File("remembered");
  for (const bool remembered_reads : {true, false}) {
    SCOPED_TRACE(remembered_reads);
    // Without gargoyles, to tell it from the chosen folder.
    remembered_reads ? WriteClientBeforeGargoyles(remembered) : WriteBodyClientOf(remembered, {});
    Start();
    ClientFeature& feature = AddFeatureReading(remembered);
    ChooseFolder(feature, client_);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !feature.ReadingRememberedFolder(); }));
    EXPECT_TRUE(dialogs_.errors.empty()) << dialogs_.errors[0];
    EXPECT_TRUE(feature.mnGargoyle->isEnabled());
    EXPECT_EQ(ShownAt(kClientPoint), ClientGrey(0));
    EXPECT_EQ(QSettings().value("client/folder").toString(), QString::fromStdString(client_));
  }
}

TEST_F(ClientFeatureTest, AFolderMissingAtOneStartIsTriedAgainAtTheNext) {
  const QString folder = QString::fromStdString(client_);
  const auto start_remembering = [&] {
    Start();
    QSettings().setValue("client/folder", folder);
    dialogs_.errors.clear();
    return &AddFeature();
  };
  // Not there (a drive not mounted): one message, the built-in bodies, kept.
  start_remembering();
  ASSERT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_TRUE(dialogs_.errors[0].endsWith("The built-in bodies are shown instead."))
      << dialogs_.errors[0];
  EXPECT_EQ(ShownAt(kFigurePoint), BodyGrey(0));
  EXPECT_EQ(QSettings().value("client/folder").toString(), folder);

  // There again: taken up, and the magnifier still shows its empty background,
  // as at any start before the mouse has visited the preview.
  WriteBodyClient(client_);
  ClientFeature* feature = start_remembering();
  EXPECT_TRUE(dialogs_.errors.empty()) << dialogs_.errors[0];
  EXPECT_EQ(ShownAt(kClientPoint), ClientGrey(0));
  EXPECT_FALSE(form().Image2->Surface().has_value());
  EXPECT_EQ(form().Label4->text(), "Zoom 4x (0, 0)");
  // A body chosen later refreshes it, as the group's handler does.
  Click(form().grpGump->Button(1));
  EXPECT_TRUE(form().Image2->Surface().has_value());

  // Only the cleared choice forgets it.
  feature->mnBuiltInBodies->trigger();
  EXPECT_FALSE(QSettings().contains("client/folder"));
}

TEST_F(ClientFeatureTest, UsesTheClientsHueFileWhenNoneSitsBesideTheProgram) {
  WriteBodyClient(client_);
  // The client's hue file differs from the program's in every word.
  WriteFile(client_ + "/Hues.mul", OffsetWordHueFile(708 * 2 + 2));
  for (const bool beside_program : {false, true}) {
    SCOPED_TRACE(beside_program);
    TForm1& f = beside_program ? Start() : Start(std::nullopt);
    ClientFeature& feature = AddFeature();
    Load(WriteItem("item.bmp", Filled(4, 4, Rgb(128, 128, 128))));
    EXPECT_EQ(f.CheckBox->isEnabled(), beside_program);
    ChooseFolder(feature, client_);
    ASSERT_TRUE(dialogs_.errors.empty()) << dialogs_.errors[0];
    EXPECT_TRUE(f.Hues().HuesLoaded());
    EXPECT_EQ(f.Hues().HueCount(), beside_program ? 3000 : 16);
    EXPECT_TRUE(f.CheckBox->isEnabled());
  }
}

}  // namespace
}  // namespace tarvelin::testing
