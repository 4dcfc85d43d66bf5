// SPDX-License-Identifier: MIT
// The scene's game view: the preview drawing the item as the game will, and the
// marks of where the game draws otherwise.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "files/bmp/bmp_writer.h"
#include "image/game_view.h"
#include "image/game_view_differences.h"
#include "image/shown_image.h"
#include "preview/item_scene.h"
#include "preview/layer_drawing.h"
#include "preview/view_geometry.h"
#include "support/hue_fixture.h"
#include "support/pixels.h"
#include "support/temp_dir.h"

namespace tarvelin {
namespace {

using testing::Filled;
using testing::Rgb;

constexpr TColor32 kBody = Rgb(0, 0, 200);
constexpr TColor32 kRed = Rgb(200, 0, 0);
constexpr TColor32 kFiveBitGrey = Rgb(128, 128, 131);  // grey on five bits only
constexpr TColor32 kGrey = Rgb(128, 128, 128);
constexpr TColor32 kWhite = Rgb(255, 255, 255);     // keyed out
constexpr TColor32 kFaint = Color32(60, 0, 0, 30);  // drawn, but the word 0 over black

// The game's picture of an opaque pixel c without a hue.
constexpr TColor32 Game(TColor32 c) { return GameColour32(ArtWord(c)); }

class SceneGameViewTest : public ::testing::Test {
 protected:
  SceneGameViewTest()
      : hues_(testing::LoadedTable(dir_, testing::OffsetWordHueFile(708))),
        scene_(hues_, {Filled(kBodyWidth, kBodyHeight, kBody)}, kOpaqueBlack) {
    Load(testing::BitmapOf(5, {kRed, kFiveBitGrey, kGrey, kWhite, kFaint}));
  }

  void Load(const TBitmap32& item) {
    const std::string file = dir_.File("item" + std::to_string(++loads_) + ".bmp");
    WriteBmp32File(item, file);
    scene_.LoadItem(file);
  }

  // The first five pixels of the composed preview's top row, without alpha.
  std::vector<TColor32> Row() const {
    TBitmap32 picture;
    scene_.ComposePreview(picture);
    std::vector<TColor32> row;
    for (int x = 0; x < 5; ++x) row.push_back(picture.Pixel(x, 0) | kOpaqueBlack);
    return row;
  }

  // Shade i of hue n as the game shows it, and as the tool's preview does.
  TColor32 GameShade(int n, int i) const { return GameColour32(hues_.HueColor(n, i)); }
  TColor32 ToolShade(int n, int i) const { return Color15To32(hues_.HueColor(n, i)); }

  testing::TempDir dir_;
  HueTable hues_;
  ItemScene scene_;
  int loads_ = 0;
};

TEST_F(SceneGameViewTest, IsOffByDefaultAndDrawsTheGamePictureWhenOn) {
  EXPECT_FALSE(scene_.GameView());
  EXPECT_FALSE(scene_.GameMarks());
  const TColor32 faint_over_body = Rgb(7, 0, 176);
  EXPECT_EQ(Row(), (std::vector<TColor32>{kRed, kFiveBitGrey, kGrey, kBody, faint_over_body}));
  scene_.SetGameView(true);
  // 15-bit colour widened as the game widens it; the faint pixel is gone.
  EXPECT_EQ(Row(), (std::vector<TColor32>{Rgb(205, 0, 0), Rgb(131, 131, 131), Rgb(131, 131, 131),
                                          kBody, kBody}));
  scene_.SetGameView(false);
  EXPECT_EQ(Row()[4], faint_over_body);
}

TEST_F(SceneGameViewTest, HuesByTheGamesRuleWhichTheFullHueSwitches) {
  scene_.SetGameView(true);
  scene_.SetGameHueRule(GameHueRule::kFull);
  EXPECT_EQ(Row()[0], Game(kRed));  // without a hue the rule changes nothing
  scene_.ApplyHueChange(1);
  EXPECT_EQ(Row(), (std::vector<TColor32>{GameShade(1, 25), GameShade(1, 16), GameShade(1, 16),
                                          kBody, kBody}));
  scene_.SetGameHueRule(GameHueRule::kPartial);
  // The five-bit grey takes the hue in the game; the keyed-out white does not.
  EXPECT_EQ(Row(),
            (std::vector<TColor32>{Game(kRed), GameShade(1, 16), GameShade(1, 16), kBody, kBody}));
  scene_.SetGameView(false);
  EXPECT_EQ(Row(), (std::vector<TColor32>{kRed, kFiveBitGrey, ToolShade(1, 16), ToolShade(1, 31),
                                          Rgb(7, 0, 176)}));
}

TEST_F(SceneGameViewTest, FollowsEachHueTriedHueLoadReloadOpacityAndDrawMode) {
  scene_.SetGameView(true);
  scene_.ApplyHueChange(1);
  EXPECT_EQ(Row()[2], GameShade(1, 16));
  scene_.ApplyHueChange(2);
  EXPECT_EQ(Row()[2], GameShade(2, 16));
  // A hue tried shows in the game view until the shown image is put back.
  TBitmap32 kept = scene_.ItemLayer().Bitmap;
  scene_.PreviewHue(3);
  EXPECT_EQ(Row()[2], GameShade(3, 16));
  scene_.RestoreShownImage(std::move(kept));
  EXPECT_EQ(Row()[2], GameShade(2, 16));
  scene_.ApplyHueChange(std::nullopt);
  EXPECT_EQ(Row()[2], Game(kGrey));

  Load(testing::BitmapOf(2, {kGrey, kRed}));
  EXPECT_EQ(Row()[0], Game(kGrey));
  EXPECT_EQ(Row()[1], Game(kRed));
  EXPECT_EQ(Row()[2], kBody);

  // A reload of the changed file brings the new pixels into the game view too.
  WriteBmp32File(testing::BitmapOf(2, {kRed, kGrey}), scene_.ItemFile());
  scene_.ReloadItem();
  EXPECT_EQ(Row()[0], Game(kRed));
  EXPECT_EQ(Row()[1], Game(kGrey));
  WriteBmp32File(testing::BitmapOf(2, {kGrey, kRed}), scene_.ItemFile());
  scene_.ReloadItem();

  scene_.SetMasterAlpha(0);
  EXPECT_EQ(Row()[1], kBody);
  scene_.SetMasterAlpha(255);
  scene_.SetOffsetX(2);
  scene_.PlaceItemLayer();
  EXPECT_EQ(Row()[3], Game(kRed));
  // Transparent mode draws every pixel but 0, which the game's transparent pixels are.
  Load(testing::BitmapOf(2, {kWhite, kRed}));
  ASSERT_EQ(scene_.ToggleDrawMode(), TDrawMode::dmTransparent);
  EXPECT_EQ(Row()[0], kBody);
  EXPECT_EQ(Row()[1], Game(kRed));
}

TEST_F(SceneGameViewTest, MarksWhatTheGameDrawsOtherwiseOverEitherView) {
  // The row as it shows without the marks, with those at marked in MarkedColour.
  const auto marked_row = [this](std::initializer_list<int> marked) {
    scene_.SetGameMarks(false);
    std::vector<TColor32> row = Row();
    for (const int x : marked) row[x] = MarkedColour(row[x]);
    scene_.SetGameMarks(true);
    return row;
  };
  // Without a hue only the faint pixel differs by more than the rounding.
  EXPECT_EQ(Row(), marked_row({4}));
  EXPECT_EQ(marked_row({})[4], Rgb(7, 0, 176)) << "the faint pixel over the body";
  EXPECT_EQ(Row()[4], Rgb(135, 128, 48));
  scene_.ApplyHueChange(1);
  // The five-bit grey is hued only by the game, the keyed-out white only by the tool.
  EXPECT_EQ(Row(), marked_row({1, 3, 4}));
  EXPECT_EQ(Row()[2], ToolShade(1, 16));
  scene_.SetGameView(true);
  EXPECT_EQ(Row(), marked_row({1, 3, 4}));
  EXPECT_EQ(Row()[1], MarkedColour(GameShade(1, 16)));
  EXPECT_EQ(Row()[2], GameShade(1, 16));
  scene_.SetGameMarks(false);
  EXPECT_EQ(Row()[1], GameShade(1, 16));
}

TEST(MarkedColourTest, StandsHalfTheRangeApartOnEveryChannelWhateverTheColour) {
  for (const TColor32 c : {Rgb(255, 0, 255), Rgb(128, 128, 128), Rgb(127, 127, 127), Rgb(0, 0, 0),
                           Rgb(255, 255, 255), Color32(250, 250, 250, 30)}) {
    const TColor32 m = MarkedColour(c);
    EXPECT_EQ(AlphaOf(m), AlphaOf(c));
    for (const auto channel : {RedOf, GreenOf, BlueOf}) {
      EXPECT_EQ(std::abs(int{channel(m)} - int{channel(c)}), 128) << std::hex << c;
    }
  }
}

TEST_F(SceneGameViewTest, LeavesTheExportAsItIs) {
  scene_.ApplyHueChange(1);
  scene_.FillBase(kOpaqueBlack);
  const std::vector<TColor32> before = testing::PixelsOf(scene_.CaptureExport());
  scene_.SetGameView(true);
  scene_.SetGameHueRule(GameHueRule::kFull);
  scene_.SetGameMarks(true);
  EXPECT_EQ(testing::PixelsOf(scene_.CaptureExport()), before);
}

TEST(VisiblePartTest, IsThePartOfTheImageInsideTheViewOrAllOfItWhenScaled) {
  struct Case {
    TRect rect;
    TRect part;
  };
  // A 100 x 50 image in a 452 x 294 view.
  const Case cases[] = {
      {{10, 20, 110, 70}, {0, 0, 100, 50}},
      {{-30, -5, 70, 45}, {30, 5, 100, 50}},
      {{400, 260, 500, 310}, {0, 0, 52, 34}},
      {{452, 0, 552, 50}, {}},
      {{-100, 0, 0, 50}, {}},
      {{0, 0, 200, 50}, {0, 0, 100, 50}},
      {{-2147483000, 0, -2147482900, 50}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.rect.Left << "," << c.rect.Top);
    EXPECT_EQ(VisiblePart(100, 50, c.rect, kViewWidth, kViewHeight), c.part);
  }
}

// On an item larger than the view, the game view and its marks make only what
// the view shows: every shown pixel is still that of the whole item's picture.
TEST_F(SceneGameViewTest, MakesOnlyThePartInViewAndFollowsItWhenTheItemMoves) {
  TBitmap32 item(500, 320);
  for (int y = 0; y < item.Height(); ++y) {
    for (int x = 0; x < item.Width(); ++x) {
      const auto v = static_cast<std::uint8_t>(x * 3 + y);
      item.SetPixel(x, y, (x + y) % 5 == 0 ? Color32(v, v, v ^ 3, 255) : Color32(v, 40, 90, v));
    }
  }
  Load(item);
  scene_.ApplyHueChange(3);
  scene_.SetGameView(true);
  scene_.SetGameMarks(true);
  TBitmap32 game;
  const GameHue hue = MakeGameHue(hues_, 3, GameHueRule::kPartial);
  PrepareGameImage(scene_.OriginalLayer().Bitmap, game, &hue);
  TBitmap32 shown;
  const PartialHue partial{hues_, 3};
  PrepareShownImage(scene_.OriginalLayer().Bitmap, shown, &partial);
  std::vector<std::uint8_t> marked;
  MarkGameDifferences(game, shown, marked);

  for (const auto& [x, y] : {std::pair{-30, -10}, {5, 7}, {-499, 293}, {-30, -10}}) {
    SCOPED_TRACE(::testing::Message() << x << "," << y);
    scene_.SetOffsetX(x);
    scene_.SetOffsetY(y);
    scene_.PlaceItemLayer();
    TBitmap32 expected;
    scene_.View().ComposeBackground(expected);
    game.DrawMode = TDrawMode::dmBlend;
    const TRect rect{x, y, x + game.Width(), y + game.Height()};
    DrawItemLayer(expected, game, rect);
    for (int gy = 0; gy < game.Height(); ++gy) {
      for (int gx = 0; gx < game.Width(); ++gx) {
        const int vx = x + gx, vy = y + gy;
        if (vx < 0 || vy < 0 || vx >= expected.Width() || vy >= expected.Height()) continue;
        if (marked[static_cast<std::size_t>(gy) * game.Width() + gx] != 0) {
          expected.SetPixel(vx, vy, MarkedColour(expected.Pixel(vx, vy)));
        }
      }
    }
    TBitmap32 picture;
    scene_.ComposePreview(picture);
    EXPECT_EQ(testing::PixelsOf(picture), testing::PixelsOf(expected));
  }
}

// Transparent mode on a file that changed size since the load scales the loaded
// image into the new rectangle, the game view as the shown image.
TEST_F(SceneGameViewTest, DrawsTheWholePictureScaledWhenTheRectangleIsNotTheLoadedSize) {
  Load(testing::BitmapOf(2, {kRed, kGrey, kFiveBitGrey, kRed}));
  WriteBmp32File(Filled(5, 3, kRed), scene_.ItemFile());
  ASSERT_EQ(scene_.ToggleDrawMode(), TDrawMode::dmTransparent);
  scene_.SetOffsetX(1);
  scene_.PlaceItemLayer();
  scene_.SetGameView(true);
  scene_.SetGameMarks(true);  // nothing to mark: the shown image is another size
  TBitmap32 game;
  PrepareGameImage(scene_.OriginalLayer().Bitmap, game, nullptr);
  game.DrawMode = TDrawMode::dmTransparent;
  TBitmap32 expected;
  scene_.View().ComposeBackground(expected);
  DrawItemLayer(expected, game, {1, 0, 6, 3});
  TBitmap32 picture;
  scene_.ComposePreview(picture);
  EXPECT_EQ(testing::PixelsOf(picture), testing::PixelsOf(expected));
  EXPECT_EQ(picture.Pixel(5, 2), Game(kRed));
}

TEST(SceneGameViewWithoutItemTest, ComposesTheViewAlone) {
  const HueTable hues;
  ItemScene scene(hues, {Filled(kBodyWidth, kBodyHeight, kBody)}, kOpaqueBlack);
  scene.SetGameView(true);
  scene.SetGameMarks(true);
  TBitmap32 picture;
  scene.ComposePreview(picture);
  EXPECT_EQ(picture.Pixel(0, 0), kBody);
}

}  // namespace
}  // namespace tarvelin
