// SPDX-License-Identifier: MIT
// "Uložit do klienta…" and "Otevřít gump z klienta…": the gump the window puts
// is the one `tarvelin-cli put-gump` puts, the dialog's ids and previews, the
// refusals, and a gump opened as the item.
#include "app/features/put_gump/put_gump_feature.h"

#include <filesystem>

#include "app/features/client_feature.h"
#include "app/features/dress/dress_feature.h"
#include "app/features/put_gump/put_gump_dialog.h"
#include "base/error.h"
#include "base/file_bytes.h"
#include "base/file_lock.h"
#include "gumps/decode/gump_art.h"
#include "gumps/decode/gump_bitmap.h"
#include "image/game_view.h"
#include "support/body_client.h"
#include "support/cli_run.h"
#include "support/path_text.h"
#include "support/probe_wardrobe.h"
#include "window_fixture.h"

namespace tarvelin::testing {
namespace {

// Tile 5 of the probe client is worn with animation 105.
constexpr int kProbeTile = 5, kProbeAnimation = 105;

// Greys, near-black (no colour word: transparent in the gump), near-white and
// black (keyed out) and colours.
TBitmap32 ItemArt() {
  TBitmap32 art(30, 20);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 30; ++x) {
      const auto v = static_cast<std::uint8_t>(x * 8 + y);
      art.SetPixel(x, y, x % 5 == 0 ? Color32(v, v, v, 255) : Color32(v, 90, 255 - v, 255));
    }
  }
  art.SetPixel(1, 1, Color32(6, 5, 7, 255));
  art.SetPixel(2, 1, Color32(255, 255, 255, 255));
  return art;
}

std::vector<std::uint8_t> Bytes(const std::string& path) {
  return FileBytes(path).ReadAll(1 << 26);
}

bool SameWords(const GumpWords& a, const GumpWords& b) {
  return a.width == b.width && a.height == b.height && a.words == b.words;
}

class PutGumpFeatureTest : public WindowTest {
 protected:
  void SetUp() override {
    WriteWardrobeClient(client_folder_, ProbeWardrobe());
    item_ = WriteItem("item.bmp", ItemArt());
  }

  // The window with the client's, the dressing's and the put's features, the
  // client folder chosen unless told otherwise.
  TForm1& StartWithFeatures(bool choose_client = true) {
    TForm1& f = Start();
    client_ = new ClientFeature(f);  // the window owns them
    new DressFeature(f, *client_);
    put_ = new PutGumpFeature(f, *client_);
    Settle();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !client_->ReadingRememberedFolder(); }));
    if (choose_client) {
      dialogs_.folder_answers.push_back(QString::fromStdString(client_folder_));
      client_->mnChooseClient->trigger();
    }
    return f;
  }

  // Answers the next put dialog with gump id, or with a tile's gumps.
  void AnswerId(int id) {
    dialogs_.put_answers.push_back([id](PutGumpQuestion& question) {
      question.id = id;
      question.tile.clear();
      return true;
    });
  }
  void AnswerTile(const QString& tile, bool man, bool woman) {
    dialogs_.put_answers.push_back([=](PutGumpQuestion& question) {
      question.tile = tile;
      question.man = man;
      question.woman = woman;
      return true;
    });
  }

  std::string Container(const std::string& folder) const {
    return PathIn(folder, "gumpartLegacyMUL.uop");
  }
  GumpWords GumpOf(const std::string& folder, int id) const {
    return GumpArt::OpenFolder(folder).ReadGumpWords(id);
  }

  const std::string client_folder_ = dir_.File("client");
  std::string item_;
  ClientFeature* client_ = nullptr;
  PutGumpFeature* put_ = nullptr;
};

TEST_F(PutGumpFeatureTest, WritesTheGumpThatPutGumpWrites) {
  struct Case {
    int id;
    const char* report;
  };
  const Case cases[] = {{50469, "Přidán gump 50469."}, {12, "Nahrazen gump 12."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // The questions shown keep their readers, which hold the container open,
    // and Windows removes no folder with a file open in it.
    dialogs_.put_shown.clear();
    std::filesystem::remove_all(client_folder_);
    WriteWardrobeClient(client_folder_, ProbeWardrobe());
    const std::string cli_folder = dir_.File("cli-client");
    std::filesystem::remove_all(cli_folder);
    std::filesystem::copy(client_folder_, cli_folder);
    TForm1& f = StartWithFeatures();
    Load(item_);
    f.Edit1->setText("3");
    f.Edit2->setText("2");
    f.TrackBar->setValue(100);  // the export draws at full opacity all the same
    AnswerId(c.id);
    dialogs_.messages.clear();
    put_->mnPutGump->trigger();
    Settle();

    EXPECT_TRUE(dialogs_.errors.empty()) << dialogs_.errors.front();
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_TRUE(dialogs_.messages[0].startsWith(c.report)) << dialogs_.messages[0];
    EXPECT_TRUE(
        dialogs_.messages[0].contains(QString::fromStdString(Container(client_folder_)) + ".bak"));
    const CliRun cli = RunCliWith({"put-gump", "--client", cli_folder, std::to_string(c.id), item_,
                                   "--offset", "3,-2", "--opacity", "155"});
    ASSERT_EQ(cli.status, 0) << cli.err;
    EXPECT_TRUE(SameWords(GumpOf(client_folder_, c.id), GumpOf(cli_folder, c.id)));
    // The same bytes in the same place: every other gump is as the CLI leaves it.
    EXPECT_EQ(Bytes(Container(client_folder_)), Bytes(Container(cli_folder)));
    EXPECT_EQ(Bytes(Container(client_folder_) + ".bak"), Bytes(Container(cli_folder) + ".bak"));
    // The window is as it was: the put takes the export without showing it.
    EXPECT_EQ(f.TrackBar->value(), 100);
  }
}

TEST_F(PutGumpFeatureTest, ABodyGumpPutShowsAtOnce) {
  TForm1& f = StartWithFeatures();
  Load(item_);
  f.Edit1->setText("3");
  AnswerId(kBodyGumpIds[0]);
  put_->mnPutGump->trigger();
  Settle();
  ASSERT_TRUE(dialogs_.errors.empty()) << dialogs_.errors.front();
  // The man's body is now the item as exported, placed at 3, 0.
  const TBitmap32 body = GumpBitmap(GumpOf(client_folder_, kBodyGumpIds[0]));
  const TBitmap32& shown = f.Scene().SceneBitmap();
  for (const QPoint p : {QPoint(3, 0), QPoint(10, 5), QPoint(200, 200)}) {
    EXPECT_EQ(Opaque(shown.Pixel(p.x(), p.y())), Opaque(body.Pixel(p.x(), p.y())))
        << p.x() << "," << p.y();
  }
  EXPECT_EQ(Opaque(shown.Pixel(4, 0)), Opaque(GameColour32(ArtWord(ItemArt().Pixel(1, 0)))));
}

TEST_F(PutGumpFeatureTest, ATileGivesTheGumpsOfItsAnimationForTheTickedBodies) {
  StartWithFeatures();
  Load(item_);
  AnswerTile("0x5", true, true);
  put_->mnPutGump->trigger();
  Settle();
  ASSERT_TRUE(dialogs_.errors.empty()) << dialogs_.errors.front();
  ASSERT_EQ(dialogs_.put_shown.size(), 1u);
  EXPECT_EQ(dialogs_.put_shown[0].tile_animation(kProbeTile), kProbeAnimation);
  const GumpWords man = GumpOf(client_folder_, kManGumpBase + kProbeAnimation);
  EXPECT_TRUE(SameWords(man, GumpOf(client_folder_, kWomanGumpBase + kProbeAnimation)));
  EXPECT_EQ(man.width, kBodyWidth);
  // The next put proposes the answers given.
  put_->mnPutGump->trigger();
  ASSERT_EQ(dialogs_.put_shown.size(), 2u);
  EXPECT_EQ(dialogs_.put_shown[1].tile, "0x5");
  EXPECT_TRUE(dialogs_.put_shown[1].woman);
}

TEST_F(PutGumpFeatureTest, TheQuestionShowsTheGumpAsWrittenAndTheOneItReplaces) {
  StartWithFeatures();
  Load(item_);
  put_->mnPutGump->trigger();  // cancelled
  ASSERT_EQ(dialogs_.put_shown.size(), 1u);
  const PutGumpQuestion& question = dialogs_.put_shown[0];
  // What will be written: the export, its near-black pixel transparent.
  EXPECT_EQ(question.gump.Width(), kBodyWidth);
  EXPECT_EQ(question.gump.Pixel(1, 0), GameColour32(ArtWord(ItemArt().Pixel(1, 0))));
  EXPECT_EQ(question.gump.Pixel(0, 0), 0u);  // black, keyed out
  EXPECT_EQ(question.gump.Pixel(1, 1), 0u);  // no colour word
  const std::optional<TBitmap32> body = question.current_gump(kBodyGumpIds[0]);
  ASSERT_TRUE(body.has_value());
  EXPECT_EQ(body->Pixel(1, 0), GumpBitmap(BodyGump(0)).Pixel(1, 0));
  EXPECT_FALSE(question.current_gump(50469).has_value());
  EXPECT_EQ(question.container, QString::fromStdString(Container(client_folder_)));
  EXPECT_TRUE(
      question.backup.startsWith(QString::fromStdString(Container(client_folder_)) + ".bak"));
  EXPECT_FALSE(std::filesystem::exists(Container(client_folder_) + ".bak"));
}

TEST_F(PutGumpFeatureTest, ALockedContainerShowsTheCoresMessageAndWritesNothing) {
  StartWithFeatures();
  Load(item_);
  const std::vector<std::uint8_t> before = Bytes(Container(client_folder_));
  {
    const LockedFile other(Container(client_folder_));
    AnswerId(50469);
    put_->mnPutGump->trigger();
    Settle();
  }
  ASSERT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_TRUE(dialogs_.errors[0].contains("is in use by another program")) << dialogs_.errors[0];
  EXPECT_TRUE(dialogs_.put_shown.empty());
  EXPECT_EQ(Bytes(Container(client_folder_)), before);
  EXPECT_FALSE(std::filesystem::exists(Container(client_folder_) + ".bak"));
}

TEST_F(PutGumpFeatureTest, OpensAGumpAsTheItem) {
  TForm1& f = StartWithFeatures();
  Load(item_);
  f.Edit1->setText("7");
  dialogs_.integer_answers.push_back(kBodyGumpIds[1]);
  put_->mnOpenGump->trigger();
  Settle();
  ASSERT_TRUE(dialogs_.errors.empty()) << dialogs_.errors.front();
  TBitmap32 gump = GumpBitmap(BodyGump(1));
  MakeOpaque(gump);
  const ItemScene& scene = f.Scene();
  EXPECT_EQ(scene.OriginalLayer().Bitmap.Width(), gump.Width());
  for (const QPoint p : {QPoint(0, 0), QPoint(1, 0), QPoint(3, 2)}) {
    EXPECT_EQ(scene.OriginalLayer().Bitmap.Pixel(p.x(), p.y()), gump.Pixel(p.x(), p.y()));
  }
  EXPECT_EQ(scene.ItemFile(), "gump 13");
  EXPECT_EQ(scene.OffsetX(), 0);
  EXPECT_EQ(f.Edit1->text(), "0");
  // The draw-mode switch shows the gump as read, with no file to read.
  Click(f.btnBlend);
  EXPECT_TRUE(dialogs_.errors.empty());
  EXPECT_EQ(scene.ItemLayer().Bitmap.DrawMode, TDrawMode::dmTransparent);
  EXPECT_EQ(scene.ItemLayer().Bitmap.Pixel(1, 0), gump.Pixel(1, 0));
  // A gump the client lacks: the reader's message, the item as it was.
  dialogs_.integer_answers.push_back(50469);
  put_->mnOpenGump->trigger();
  Settle();
  ASSERT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_EQ(scene.ItemFile(), "gump 13");
}

TEST_F(PutGumpFeatureTest, TheItemsNeedAClientFolderAndThePutAnItem) {
  StartWithFeatures(false);
  EXPECT_FALSE(put_->mnPutGump->isEnabled());
  EXPECT_FALSE(put_->mnOpenGump->isEnabled());
  EXPECT_TRUE(put_->mnOpenGump->toolTip().contains("Vybrat složku klienta"));
  dialogs_.folder_answers.push_back(QString::fromStdString(client_folder_));
  client_->mnChooseClient->trigger();
  EXPECT_TRUE(put_->mnOpenGump->isEnabled());
  EXPECT_FALSE(put_->mnPutGump->isEnabled());
  EXPECT_TRUE(put_->mnPutGump->toolTip().contains("předmět"));
  Load(item_);
  EXPECT_TRUE(put_->mnPutGump->isEnabled());
}

// The dialog itself, on a question whose tile 5 has animation 105, tile 7
// none, tile 600 lies past tiledata.mul, and whose gump 12 exists.
TEST(PutGumpDialogTest, NamesTheGumpsOfTheAnswersAndWhatTheyReplace) {
  PutGumpQuestion question;
  question.gump = Filled(4, 3, Rgb(0, 0, 200));
  question.current_gump = [](std::int32_t id) -> std::optional<TBitmap32> {
    if (id == 12) return Filled(2, 2, Rgb(9, 9, 9));
    return std::nullopt;
  };
  question.tile_animation = [](int tile) -> std::optional<int> {
    if (tile == 600) throw Error("Tile 0x258: tiledata.mul holds 512 items");
    return tile == 5 ? 105 : 0;
  };
  struct Case {
    const char* tile;
    bool man, woman;
    int id_shown;  // -1: the field is enabled, keeping 12
    const char* target;
    std::vector<const char*> current;
  };
  const Case cases[] = {
      {"", true, false, -1, "gump 12.", {"Nahradí gump 12:"}},
      {"5", true, false, 50105, "gump 50105.", {"Gump 50105 v klientovi není: přibude."}},
      {"0x5", true, true, 50105, "gumpy 50105 a 60105.", {"Gump 50105", "Gump 60105"}},
      {"5", false, true, 60105, "gump 60105.", {"Gump 60105"}},
      {"5", false, false, -2, "Zaškrtněte Muž nebo Žena.", {}},
      {"7", true, false, -2, "nemá animaci", {}},
      {"600", true, false, -2, "Tile 0x258: tiledata.mul holds 512 items", {}},
      {"0x1G", true, false, -2, "Předmět se zadává číslem", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tile);
    question.id = 12;
    question.tile = c.tile;
    question.man = c.man;
    question.woman = c.woman;
    PutGumpDialog dialog(question, nullptr);
    EXPECT_EQ(dialog.GumpId()->isEnabled(), c.id_shown == -1);
    if (c.id_shown >= 0) {
      EXPECT_EQ(dialog.GumpId()->value(), c.id_shown);
    }
    EXPECT_TRUE(dialog.Target()->text().contains(c.target)) << dialog.Target()->text();
    EXPECT_EQ(dialog.SaveButton()->isEnabled(), !c.current.empty());
    ASSERT_EQ(dialog.Current().size(), c.current.size());
    for (std::size_t i = 0; i < c.current.size(); ++i) {
      EXPECT_TRUE(dialog.Current()[i]->text().startsWith(c.current[i]))
          << dialog.Current()[i]->text();
    }
    // The new gump, and beside it the one it replaces.
    const int pictures = static_cast<int>(dialog.findChildren<QLabel*>("Picture").size());
    EXPECT_EQ(pictures, 1 + (std::string(c.tile).empty() ? 1 : 0));
  }
  // Typing a tile into the field follows at once; clearing it gives the id back.
  question.tile.clear();
  PutGumpDialog dialog(question, nullptr);
  QTest::keyClicks(dialog.Tile(), "5");
  EXPECT_EQ(dialog.Answers().tile, "5");
  EXPECT_EQ(dialog.GumpId()->value(), 50105);
  dialog.Tile()->clear();
  EXPECT_TRUE(dialog.GumpId()->isEnabled());
}

}  // namespace
}  // namespace tarvelin::testing
