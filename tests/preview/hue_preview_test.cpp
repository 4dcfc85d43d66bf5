// SPDX-License-Identifier: MIT
#include "preview/hue_preview.h"

#include <gtest/gtest.h>

#include <functional>

#include "files/bmp/bmp_writer.h"
#include "preview/view_geometry.h"
#include "support/hue_fixture.h"
#include "support/pixels.h"
#include "support/temp_dir.h"

namespace tarvelin {
namespace {

using testing::BitmapOf;
using testing::Filled;
using testing::PixelsOf;
using testing::Rgb;

// What a preview must give back: the shown image with its drawing properties and
// the scene's hue choice.
struct Shown {
  std::vector<TColor32> pixels;
  TDrawMode mode;
  std::uint8_t alpha;
  std::optional<std::int32_t> hue;
  bool operator==(const Shown&) const = default;
};

class HuePreviewTest : public ::testing::Test {
 protected:
  HuePreviewTest()
      : hues_(testing::LoadedTable(dir_, testing::OffsetWordHueFile(708))),
        scene_(hues_, Body(), kOpaqueBlack),
        item_(dir_.File("item.bmp")) {
    // Greys the hue recolours, a colour it keeps, white that Blend mode keys out.
    WriteBmp32File(
        BitmapOf(4, {Rgb(8, 8, 8), Rgb(128, 128, 128), Rgb(200, 0, 0), Rgb(255, 255, 255)}), item_);
  }

  static std::vector<TBitmap32> Body() { return {Filled(kBodyWidth, kBodyHeight, kOpaqueBlack)}; }

  static Shown ShownBy(const ItemScene& scene) {
    const TBitmap32& b = scene.ItemLayer().Bitmap;
    return {PixelsOf(b), b.DrawMode, b.MasterAlpha, scene.PartialHueNumber()};
  }
  Shown Now() const { return ShownBy(scene_); }

  testing::TempDir dir_;
  HueTable hues_;
  ItemScene scene_;
  std::string item_;
};

TEST_F(HuePreviewTest, ShowsTheHueAsTheHueChangeDoesAndTakesBackExactlyWhatWasShown) {
  struct Case {
    const char* name;
    std::function<void(ItemScene&)> before;  // the user's steps after the load
  };
  const Case cases[] = {
      {"loaded", [](ItemScene&) {}},
      {"hue 5", [](ItemScene& s) { s.ApplyHueChange(5); }},
      {"opacity", [](ItemScene& s) { s.SetMasterAlpha(100); }},
      {"transparent", [](ItemScene& s) { s.ToggleDrawMode(); }},
  };
  for (const Case& c : cases) {
    ItemScene scene(hues_, Body(), kOpaqueBlack);
    scene.LoadItem(item_);
    c.before(scene);
    const Shown before = ShownBy(scene);

    // The same picture as the hue change itself, in a scene of its own.
    ItemScene reference(hues_, Body(), kOpaqueBlack);
    reference.LoadItem(item_);
    c.before(reference);
    reference.ApplyHueChange(2);

    HuePreview preview(scene);
    preview.Show(3);
    preview.Show(2);
    EXPECT_TRUE(preview.Showing()) << c.name;
    // The picture of the hue change; the hue choice stays the user's.
    Shown during = ShownBy(scene);
    EXPECT_EQ(during.hue, before.hue) << c.name;
    during.hue = 2;
    EXPECT_EQ(during, ShownBy(reference)) << c.name;
    preview.TakeBack();
    EXPECT_FALSE(preview.Showing()) << c.name;
    EXPECT_EQ(ShownBy(scene), before) << c.name;
  }
}

TEST_F(HuePreviewTest, AChangeByOtherMeansStandsAndBecomesWhatTheNextPreviewTakesBackTo) {
  scene_.LoadItem(item_);
  HuePreview preview(scene_);
  preview.Show(2);
  scene_.ApplyHueChange(7);  // the window's own hue change meanwhile
  EXPECT_FALSE(preview.Showing());
  const Shown user = Now();
  preview.TakeBack();
  EXPECT_EQ(Now(), user);

  // The opacity set during a preview stays; the picture and the hue are the user's.
  preview.Show(4);
  scene_.SetMasterAlpha(60);
  preview.TakeBack();
  EXPECT_EQ(Now().alpha, 60);
  EXPECT_EQ(Now().pixels, user.pixels);
  EXPECT_EQ(Now().hue, 7);

  // A reload during a preview shows the user's hue, not the one being tried.
  scene_.SetMasterAlpha(255);
  preview.Show(4);
  EXPECT_EQ(Now().hue, 7);
  scene_.ReloadItem();
  EXPECT_EQ(Now().pixels, user.pixels);
  preview.TakeBack();
  EXPECT_EQ(Now().pixels, user.pixels);

  scene_.ApplyHueChange(7);
  const Shown later = Now();
  preview.Show(4);
  preview.TakeBack();
  EXPECT_EQ(Now(), later);
}

TEST_F(HuePreviewTest, WithoutAnItemThereIsNothingToPreview) {
  HuePreview preview(scene_);
  preview.Show(2);
  EXPECT_FALSE(preview.Showing());
  EXPECT_EQ(scene_.PartialHueNumber(), std::nullopt);
}

}  // namespace
}  // namespace tarvelin
