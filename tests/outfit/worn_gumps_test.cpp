// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "outfit/dressed_layers.h"
#include "outfit/gump_choice.h"
#include "support/hue_fixture.h"
#include "support/probe_wardrobe.h"

namespace tarvelin {
namespace {

using testing::ProbeGump;
using testing::ProbeWord;
using testing::Screen;
using Kind = OutfitWarning::Kind;

// Equal channels make this a grey that a partial hue recolours, taking shade 10.
constexpr ColorWord15 kGrey = 10 << 10 | 10 << 5 | 10;
// Not a grey, so a partial hue leaves it alone; a whole hue takes shade 20 from its red channel.
constexpr ColorWord15 kRed = 20 << 10;

// Tiles of their own beside the probes, each on the shirt layer (5).
enum Tile {
  // Starts above the 24 layer numbers. The numbers show up in warning texts below, 41 as 0x0029
  // and 42 as 0x002A, so a tile inserted in the middle would break those checks.
  kWomenOnly = 40,
  kMenOnly,
  kNoGump,
  kAliased,
  kConvertedTo,
  kConvertedToGump,
  kPastGumpIds,
  kHuedWhole,
  kHuedPartial,
  kNotWearable,
};

// A worn gump's id is the animation plus 50000 for men or 60000 for women, so animation 140 with
// only gump 60140 is a shirt that exists for women alone.
testing::WardrobeFiles Files() {
  testing::WardrobeFiles files;
  const auto shirt = [&](int tile, int animation, std::uint64_t flags = kTileWearable) {
    files.items[tile] = {flags, 5, animation, "shirt " + std::to_string(tile)};
  };
  shirt(kWomenOnly, 140);
  files.gumps[60140] = ProbeGump(5, ProbeWord(40));
  shirt(kMenOnly, 141);
  files.gumps[50141] = ProbeGump(5, ProbeWord(41));
  shirt(kNoGump, 142);
  shirt(kAliased, 143);
  files.gumps[50144] = ProbeGump(5, kGrey);
  files.gump_def = "# aliases\n50143 {50999, 50144} 3\nnot a line\n6 {\n7 x 0\n";
  shirt(kConvertedTo, 150);
  files.gumps[50151] = ProbeGump(5, ProbeWord(51));
  shirt(kConvertedToGump, 152);
  files.gumps[50153] = ProbeGump(5, ProbeWord(53));
  // The first shirt converts on body 400 only, by the convert-to column. The second converts on
  // both bodies, by a women's gump id.
  files.equip_conv = "400 150 151 -1 0\n400 152 0 60153 0\n401 152 0 60153 0\n";
  // 50000 + 20000 is 70000, more than the 65535 a gump id can reach.
  shirt(kPastGumpIds, 20000);
  std::vector<ColorWord15> words = {kGrey, kRed};
  shirt(kHuedWhole, 160);
  files.gumps[50160] = testing::Words(2, 1, words);
  // Shares animation 160 and its gump with kHuedWhole, so any difference in colour comes from the
  // flag.
  shirt(kHuedPartial, 160, kTileWearable | kTilePartialHue);
  shirt(kNotWearable, 161, 0);
  return files;
}

// Shade r of hue n in OffsetWordHueFile, as the game shows it.
TColor32 Shade(int n, int r) {
  // A group of eight hues takes 708 bytes: 4 bytes, then 88 for each hue, with 2 for each shade.
  // Hue 3, shade 10 is at 4 + 2 * 88 + 20 = 200.
  return Screen(testing::OffsetWord(
      static_cast<std::size_t>((n - 1) / 8 * 708 + 4 + (n - 1) % 8 * 88 + 2 * r)));
}

class WornGumpsTest : public ::testing::Test {
 protected:
  // With the item on layer 21 the shirts fall below it, so the tests look for them in under.
  DressedLayers Dress(int body, WornItem item) {
    Outfit outfit;
    outfit.body = body;
    outfit.worn = {item};
    outfit.item_layer = 21;
    return DressLayers(wardrobe_, outfit, hues_);
  }
  // Gives the choice itself, with its steps, which the drawn layers do not show.
  GumpChoice Choose(int body, int tile) {
    return ChooseGump(wardrobe_, body, wardrobe_.Tiles().Item(tile));
  }
  // The kinds of the warnings, the .def files' own left out.
  static std::vector<Kind> Kinds(const DressedLayers& layers) {
    std::vector<Kind> kinds;
    for (const OutfitWarning& warning : layers.warnings) {
      // The bad lines in the gump.def of Files are reported whatever is worn, and would otherwise
      // appear in each expected list.
      if (warning.kind != Kind::kClientFile) kinds.push_back(warning.kind);
    }
    return kinds;
  }

  testing::TempDir dir_;
  // 708 bytes are a single group, so the table holds hues 1 to 8 only.
  HueTable hues_ = testing::LoadedTable(dir_, testing::OffsetWordHueFile(708));
  // Relies on dir_ being declared above, as the files must be written there before they are read.
  ClientWardrobe wardrobe_ = [this] {
    testing::WriteWardrobeClient(dir_.path().string(), Files());
    return ClientWardrobe::Read(dir_.path().string());
  }();
};

// Bodies 0 and 4 look for the men's gump first, bodies 1 and 5 for the women's. When neither gump
// exists, other_sex stays false, because nothing was borrowed.
TEST_F(WornGumpsTest, EachSexFallsBackToTheOthersGump) {
  struct Case {
    int body, tile;
    std::optional<std::int32_t> gump;
    bool other_sex;
  };
  const Case cases[] = {
      {0, kWomenOnly, 60140, true},
      {1, kWomenOnly, 60140, false},
      {1, kMenOnly, 50141, true},
      {5, kMenOnly, 50141, true},
      {4, kMenOnly, 50141, false},
      {1, kNoGump, std::nullopt, false},
      {0, kPastGumpIds, std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.body) + " " + std::to_string(c.tile));
    const GumpChoice choice = Choose(c.body, c.tile);
    EXPECT_EQ(choice.gump, c.gump);
    EXPECT_EQ(choice.other_sex, c.other_sex);
  }
  EXPECT_EQ(Choose(0, kPastGumpIds).steps[0], "gump 70000 is past 0xFFFF, the highest gump id");
}

// The gump.def warning comes first in the list, so back() picks the one about the tile. Tile 600,
// which Files does not define, ends like the tile that is not wearable: not drawn, with a warning.
TEST_F(WornGumpsTest, AWomanShownTheMensGumpAndAnItemNotDrawnAreWarnedOf) {
  const DressedLayers men = Dress(1, {kMenOnly, 0});
  EXPECT_EQ(Kinds(men), std::vector<Kind>{Kind::kOtherSex});
  EXPECT_EQ(men.under.Pixel(testing::OwnX(5), 0), Screen(ProbeWord(41)));
  EXPECT_EQ(men.warnings.back().text,
            "Tile 0x0029 \"shirt 41\" has no gump for the woman; it is shown the men's gump 50141");

  const DressedLayers none = Dress(1, {kNoGump, 0});
  EXPECT_EQ(Kinds(none), std::vector<Kind>{Kind::kNotDrawn});
  EXPECT_EQ(none.warnings.back().text,
            "Tile 0x002A \"shirt 42\" is not drawn: the woman has no gump for it of either sex");
  EXPECT_EQ(Kinds(Dress(0, {kNotWearable, 0})), std::vector<Kind>{Kind::kNotDrawn});
  EXPECT_EQ(Kinds(Dress(0, {600, 0})), std::vector<Kind>{Kind::kNotDrawn});
}

// The shirt is worn with hue 0, so the colour can come only from the alias line: its hue 3 applied
// to the grey of shade 10.
TEST_F(WornGumpsTest, AGumpDefAliasIsDrawnRecolouredWhole) {
  const GumpChoice choice = Choose(0, kAliased);
  EXPECT_EQ(choice.gump, 50144);
  EXPECT_EQ(choice.alias_hue, 3);
  const DressedLayers layers = Dress(0, {kAliased, 0});
  EXPECT_EQ(layers.under.Pixel(testing::OwnX(5), 0), Shade(3, 10));
}

// Body 1 looks up 401, which has no line for animation 150, and that animation has no gump of
// either sex, so nothing is chosen.
TEST_F(WornGumpsTest, EquipconvChangesTheAnimationOnItsBody) {
  EXPECT_EQ(Choose(0, kConvertedTo).gump, 50151);
  EXPECT_FALSE(Choose(1, kConvertedTo).gump);
  EXPECT_EQ(Choose(0, kConvertedToGump).gump, 50153);
  // The women's gump id is taken back to its animation, whose women's gump is missing.
  const GumpChoice woman = Choose(1, kConvertedToGump);
  EXPECT_EQ(woman.gump, 50153);
  EXPECT_TRUE(woman.other_sex);
  EXPECT_EQ(woman.steps[0], "Equipconv.def: on body 401 animation 152 becomes 153");
}

// Bit 0x8000 of the hue asks for a partial hue just as the tile's flag does: grey is recoloured
// and red stays. Bit 0x4000 has no effect, so 0x4002 draws as hue 2.
TEST_F(WornGumpsTest, TheHueIsWholeUnlessTheRecordOrTheHueAsksForPartial) {
  struct Case {
    int tile;
    std::uint16_t hue;
    TColor32 grey, red;
  };
  const Case cases[] = {
      {kHuedWhole, 2, Shade(2, 10), Shade(2, 20)},
      {kHuedPartial, 2, Shade(2, 10), Screen(kRed)},
      {kHuedWhole, 0x8002, Shade(2, 10), Screen(kRed)},
      {kHuedWhole, 0, Screen(kGrey), Screen(kRed)},
      {kHuedWhole, 0x4002, Shade(2, 10), Shade(2, 20)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.tile) + " " + std::to_string(c.hue));
    const DressedLayers layers = Dress(0, {c.tile, c.hue});
    EXPECT_EQ(layers.under.Pixel(0, 0), c.grey);
    EXPECT_EQ(layers.under.Pixel(1, 0), c.red);
  }
}

// Hue 9 would be the first of a second group, which the table does not hold. The shirt is still
// drawn, in the colours of its gump.
TEST_F(WornGumpsTest, AHueTheTableLacksIsLeftOffWithAWarning) {
  const DressedLayers layers = Dress(0, {kHuedWhole, 9});
  EXPECT_EQ(Kinds(layers), std::vector<Kind>{Kind::kHue});
  EXPECT_EQ(layers.under.Pixel(0, 0), Screen(kGrey));
}

TEST_F(WornGumpsTest, SkippedDefLinesAreOneWarningWithTheFirstLine) {
  ASSERT_EQ(wardrobe_.FileWarnings().size(), 1u);
  EXPECT_EQ(wardrobe_.FileWarnings()[0],
            "gump.def: 2 lines that do not parse were skipped, the first at line 4");
  // The outfit's one entry is tile 0 here; the file's warning comes ahead of anything said about
  // it.
  EXPECT_EQ(Dress(0, {}).warnings.front().kind, Kind::kClientFile);
}

}  // namespace
}  // namespace tarvelin
