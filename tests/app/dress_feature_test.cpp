// SPDX-License-Identifier: MIT
// The window "Oblékání": the dressed preview as `tarvelin-cli dress` draws it,
// the window as before without it, the outfit files and the Czech warnings.
#include "app/features/dress/dress_feature.h"

#include <QLineEdit>
#include <fstream>

#include "app/features/client_feature.h"
#include "files/bmp/bmp_reader.h"
#include "outfit/outfit_file.h"
#include "preview/magnifier.h"
#include "support/cli_run.h"
#include "support/probe_wardrobe.h"
#include "window_fixture.h"

namespace tarvelin::testing {
namespace {

constexpr TColor32 kItemColour = Color32(0, 0, 200, 255);

// The probe client of the outfit tests (tile L on layer L, men's gumps only)
// and a 40 x 4 item of one colour.
class DressFeatureTest : public WindowTest {
 protected:
  void SetUp() override {
    WriteWardrobeClient(client_folder_, ProbeWardrobe());
    item_ = WriteItem("item.bmp", Filled(40, 4, kItemColour));
  }

  // The window with both features, started afresh.
  TForm1& StartWithFeatures() {
    TForm1& f = Start();
    client_ = new ClientFeature(f);  // the window owns both
    dress_ = new DressFeature(f, *client_);
    SettleClient();
    return f;
  }

  // Settles, and waits for a remembered client folder to be read.
  void SettleClient() {
    Settle();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !client_->ReadingRememberedFolder(); }));
  }

  void ChooseClient() {
    dialogs_.folder_answers.push_back(QString::fromStdString(client_folder_));
    client_->mnChooseClient->trigger();
  }

  DressWindow& OpenDress() {
    dress_->mnDress->trigger();
    EXPECT_NE(dress_->Window(), nullptr);
    return *dress_->Window();
  }

  // Types text into the item box of layer's row and finishes it, as the user does.
  static void Wear(DressWindow& window, int layer, const QString& text, int hue = 0) {
    QLineEdit* edit = window.Row(layer).ItemBox()->lineEdit();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    emit edit->editingFinished();
    window.Row(layer).HueBox()->setValue(hue);
  }

  // A click on the box's tick, which the box's middle may be far from.
  static void Tick(QCheckBox* box) { Click(box, QPoint(6, box->height() / 2)); }

  TBitmap32 ShownPicture() {
    Settle();
    TBitmap32 shown = form().Image->DisplayedPicture();
    MakeOpaque(shown);
    return shown;
  }

  // The picture of `tarvelin-cli dress` with options, from the same hues.
  TBitmap32 CliDress(const std::vector<std::string>& options) {
    const std::string out = dir_.File("cli.bmp");
    std::vector<std::string> args = {
        "dress", item_, out, "--client", client_folder_, "--hues", dir_.File("hues.mul")};
    args.insert(args.end(), options.begin(), options.end());
    const CliRun run = RunCliWith(args);
    EXPECT_EQ(run.status, 0) << run.err;
    return DecodeBmp(ReadFile(out));
  }

  QStringList Warnings(const DressWindow& window) {
    QStringList texts;
    for (int i = 0; i < window.lstWarnings->count(); ++i) {
      texts << window.lstWarnings->item(i)->text();
    }
    return texts;
  }

  const std::string client_folder_ = dir_.File("client");
  std::string item_;
  ClientFeature* client_ = nullptr;
  DressFeature* dress_ = nullptr;
};

TEST_F(DressFeatureTest, NeedsAClientFolder) {
  StartWithFeatures();
  EXPECT_FALSE(dress_->mnDress->isEnabled());
  EXPECT_FALSE(dress_->mnDress->toolTip().isEmpty());
  EXPECT_EQ(dress_->mnDress->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
  dress_->mnDress->trigger();
  EXPECT_EQ(dress_->Window(), nullptr);

  ChooseClient();
  ASSERT_TRUE(dialogs_.errors.empty()) << dialogs_.errors[0];
  EXPECT_TRUE(dress_->mnDress->isEnabled());
  DressWindow& window = OpenDress();
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(window.isEnabled());
  EXPECT_EQ(window.windowTitle(), "Oblékání");
  Wear(window, 5, "probe 5");
  Tick(window.cbDress);
  ASSERT_TRUE(window.cbDress->isChecked());

  // The built-in bodies take the client away: the window is disabled and the
  // preview shows the built-in body again.
  client_->mnBuiltInBodies->trigger();
  ASSERT_TRUE(dialogs_.errors.empty()) << dialogs_.errors[0];
  EXPECT_FALSE(dress_->mnDress->isEnabled());
  EXPECT_FALSE(window.isEnabled());
  EXPECT_FALSE(window.toolTip().isEmpty());
  EXPECT_FALSE(window.cbDress->isChecked());
  EXPECT_EQ(Shown(kFigureLeft, kFigureTop), BodyGrey(0));
}

TEST_F(DressFeatureTest, TheDressedPreviewIsTheDressCommandsPicture) {
  struct Row {
    int layer;
    const char* typed;  // as the user types it: a name, part of one, a tile id
    int hue;
    bool partial = false;
    bool hidden = false;
  };
  struct Case {
    const char* what;
    int body;  // 0..3 through the group, 4 the gargoyle man
    std::optional<int> skin_hue;
    std::vector<Row> rows;
    const char* item_tile;  // typed into "Můj předmět"
    const char* up_x;
    const char* up_y;
    int slider;
    std::vector<std::string> cli;
  };
  const Case cases[] = {
      {"a woman in hued clothes, the item a robe",
       1,
       std::nullopt,
       {{5, "probe 5", 33}, {11, "0xB", 1102}, {20, "probe 20", 2, true}, {3, "3", 7, false, true}},
       "",
       "5",
       "7",
       0,
       {"--body", "1", "--wear", "5:33,11:1102,20:0x8002", "--offset", "5,-7"}},
      {"the gargoyle under a skin hue, the item sleeves hidden by a robe",
       4,
       7,
       {{13, "probe 13", 0}, {22, "22", 40}},
       "30",
       "-2",
       "0",
       100,
       {"--body", "4", "--skin-hue", "7", "--as", "30", "--wear", "13,22:40", "--offset", "-2,0",
        "--opacity", "155"}},
  };
  for (const Case& c : cases) {
    TForm1& f = StartWithFeatures();
    ChooseClient();
    if (c.skin_hue) {
      dialogs_.integer_answers.push_back(*c.skin_hue);
      client_->mnSkinHue->trigger();
    }
    if (c.body == kGargoyleMan) {
      client_->mnGargoyle->trigger();
    } else {
      Click(f.grpGump->Button(c.body));
    }
    Load(item_);
    f.Edit1->setText(c.up_x);
    f.Edit2->setText(c.up_y);
    f.TrackBar->setValue(c.slider);
    DressWindow& window = OpenDress();
    // First, as the row of the item's layer (the robe's at first) takes no item.
    if (*c.item_tile) {
      window.edItemTile->setText(c.item_tile);
      emit window.edItemTile->editingFinished();
    }
    for (const Row& row : c.rows) {
      Wear(window, row.layer, row.typed, row.hue);
      if (row.partial) Tick(window.Row(row.layer).PartialBox());
      if (row.hidden) Tick(window.Row(row.layer).ShownBox());
    }
    Tick(window.cbDress);
    ASSERT_TRUE(dialogs_.errors.empty()) << c.what << ": " << dialogs_.errors[0];

    EXPECT_EQ(PixelsOf(ShownPicture()), PixelsOf(CliDress(c.cli))) << c.what;
    // The magnifier shows the dressed picture.
    const ItemScene& scene = f.Scene();
    ASSERT_TRUE(f.Image2->Surface()) << c.what;
    EXPECT_EQ(PixelsOf(*f.Image2->Surface()),
              PixelsOf(Magnify(f.Image->DisplayedPicture(), scene.MouseX, scene.MouseY,
                               f.ZoomBar->value(), kOpaqueBlack)))
        << c.what;
    form_.reset();
  }
}

TEST_F(DressFeatureTest, UntickedTheWindowIsAsBeforeAndTheExportIsNeverDressed) {
  TForm1& f = StartWithFeatures();
  ChooseClient();
  Load(item_);
  f.Edit1->setText("3");
  const TBitmap32 bare = ShownPicture();
  const std::string bare_export = dir_.File("bare.bmp");
  dialogs_.answers.push_back(QString::fromStdString(bare_export));
  Click(f.btnSave);

  DressWindow& window = OpenDress();
  Wear(window, 5, "probe 5");
  Wear(window, 11, "probe 11");
  EXPECT_EQ(PixelsOf(ShownPicture()), PixelsOf(bare));  // not ticked yet
  Tick(window.cbDress);
  EXPECT_NE(PixelsOf(ShownPicture()), PixelsOf(bare));
  // Another body is dressed in turn, and the first one again.
  Click(f.grpGump->Button(2));
  EXPECT_EQ(PixelsOf(ShownPicture()),
            PixelsOf(CliDress({"--body", "2", "--wear", "5,11", "--offset", "3,0"})));
  Click(f.grpGump->Button(0));
  EXPECT_EQ(PixelsOf(ShownPicture()), PixelsOf(CliDress({"--wear", "5,11", "--offset", "3,0"})));
  const std::string dressed_export = dir_.File("dressed.bmp");
  dialogs_.answers.push_back(QString::fromStdString(dressed_export));
  Click(f.btnSave);
  ASSERT_TRUE(dialogs_.errors.empty()) << dialogs_.errors[0];
  EXPECT_EQ(ReadFile(dressed_export), ReadFile(bare_export));

  // Over a flat colour the item is shown alone, as without the window.
  Click(f.Image);
  const TColor32 flat = Shown(OwnX(11), 0);
  EXPECT_EQ(Shown(OwnX(5), 0), flat);
  Click(f.Image);

  Tick(window.cbDress);
  EXPECT_EQ(PixelsOf(ShownPicture()), PixelsOf(bare));
  // Another body while unticked is the client's own.
  Click(f.grpGump->Button(2));
  Click(f.grpGump->Button(0));
  EXPECT_EQ(PixelsOf(ShownPicture()), PixelsOf(bare));
}

TEST_F(DressFeatureTest, SavesLoadsAndRemembersOutfits) {
  StartWithFeatures();
  ChooseClient();
  DressWindow& window = OpenDress();
  Wear(window, 5, "probe 5", 33);
  Wear(window, 20, "0x14", 2);
  Tick(window.Row(20).PartialBox());
  Tick(window.Row(5).ShownBox());
  const std::vector<OutfitLine> lines = {{20, {20, 0x8002}}, {5, {5, 33}}};
  ASSERT_EQ(window.Lines(), lines);

  const std::string file = dir_.File("mage.outfit");
  dialogs_.answers.push_back(QString::fromStdString(file));
  Click(window.btnSaveOutfit);
  ASSERT_TRUE(dialogs_.errors.empty()) << dialogs_.errors[0];
  EXPECT_EQ(ReadOutfitFile(file), lines);

  Click(window.btnClear);
  EXPECT_TRUE(window.Lines().empty());
  dialogs_.answers.push_back(QString::fromStdString(file));
  Click(window.btnLoadOutfit);
  ASSERT_TRUE(dialogs_.errors.empty()) << dialogs_.errors[0];
  EXPECT_EQ(window.Lines(), lines);
  EXPECT_TRUE(window.Row(5).Shown());  // a loaded outfit is shown whole

  // A file that does not read: a message naming the line, the outfit as it was.
  Tick(window.Row(20).ShownBox());
  const std::string bad = dir_.File("bad.outfit");
  std::ofstream(bad) << "shirt 5 0\nrobe 0x1F03\n";
  dialogs_.answers.push_back(QString::fromStdString(bad));
  Click(window.btnLoadOutfit);
  ASSERT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_TRUE(dialogs_.errors[0].contains("line 2")) << dialogs_.errors[0];
  EXPECT_EQ(window.Lines(), lines);
  EXPECT_FALSE(window.Row(20).Shown());
  window.edItemTile->setText("30");
  emit window.edItemTile->editingFinished();
  EXPECT_EQ(window.ItemLayer(), kLayerArms);

  // The next run's window wears the last outfit.
  delete dress_;
  delete client_;
  client_ = new ClientFeature(form());
  dress_ = new DressFeature(form(), *client_);
  SettleClient();
  DressWindow& next = OpenDress();
  EXPECT_EQ(next.Lines(), lines);
  EXPECT_FALSE(next.Row(20).Shown());
  EXPECT_EQ(next.ItemTile(), 30);
  EXPECT_EQ(next.ItemLayer(), kLayerArms);
}

TEST_F(DressFeatureTest, WarnsInCzech) {
  TForm1& f = StartWithFeatures();
  ChooseClient();
  Click(f.grpGump->Button(1));  // the probes have men's gumps only
  Load(item_);
  DressWindow& window = OpenDress();
  Wear(window, 5, "probe 5");
  Wear(window, 4, "600");  // past tiledata's end
  window.cbItemLayer->setCurrentIndex(window.cbItemLayer->findData(kLayerTorso));
  emit window.cbItemLayer->activated(window.cbItemLayer->currentIndex());
  Wear(window, 22, "probe 22");
  const QString all = Warnings(window).join("\n");
  EXPECT_TRUE(all.contains("„probe 5“: žena dostane mužský gump")) << all;
  EXPECT_TRUE(all.contains("0x0258 se nekreslí")) << all;
  EXPECT_TRUE(all.contains("Můj předmět na vrstvě 13 trup zakrývá róba")) << all;
  EXPECT_FALSE(all.contains("okraje")) << all;
  // A moved item whose file has no margins.
  f.Edit1->setText("2");
  EXPECT_TRUE(Warnings(window).join("\n").contains("průhledné okraje")) << all;
  EXPECT_FALSE(window.lstWarnings->item(0)->toolTip().isEmpty());
}

}  // namespace
}  // namespace tarvelin::testing
