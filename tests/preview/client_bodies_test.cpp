// SPDX-License-Identifier: MIT
#include "preview/client_bodies.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/error.h"
#include "image/game_hue.h"
#include "support/body_client.h"
#include "support/hue_fixture.h"
#include "support/pixels.h"

namespace tarvelin {
namespace {

using testing::BodyGreyWord;
using testing::kBodyRedWord;
using testing::TempDir;

// Checks reading the body gumps out of a game client's folder and drawing them under a skin hue.
// Each test writes a client folder inside the temporary directory, reads it into a ClientBodies
// and then asks that object for bitmaps, passing the hue table, the skin hue and the built-in
// bodies that may stand in. The fixture's table and path are shared, but the folder has no bodies
// until a test writes it. Failures are compared by their full message, so a change of wording
// breaks these tests.
class ClientBodiesTest : public ::testing::Test {
 protected:
  // Must stay the first member: members are initialised in declaration order, and both the path
  // and the hue table below are made from it.
  TempDir dir_;
  const std::string client_ = dir_.File("client");
  // Three blocks: 24 hues.
  const HueTable hues_ = testing::LoadedTable(dir_, testing::OffsetWordHueFile(708 * 3));
};

TEST_F(ClientBodiesTest, ReadsTheSixBodiesInChoiceOrderUnderTheSkinHue) {
  testing::WriteBodyClient(client_);
  const ClientBodies bodies = ClientBodies::Read(client_);
  EXPECT_EQ(bodies.Folder(), client_);
  // 0 asks for no hue; 1 and 24 are the first and last hues of the three-block table.
  for (const std::int32_t skin_hue : {0, 1, 24}) {
    SCOPED_TRACE(skin_hue);
    const std::vector<TBitmap32> bitmaps = bodies.Bitmaps(hues_, skin_hue, {});
    ASSERT_EQ(bitmaps.size(), 6u);
    const GameHue hue = MakeGameHue(hues_, skin_hue, GameHueRule::kPartial);
    for (int i = 0; i < kClientBodyCount; ++i) {
      const TBitmap32& body = bitmaps[i];
      EXPECT_EQ(body.Width(), i == kGargoyleWoman ? testing::kLargeBodyWidth : 6) << i;
      // Only the grey is expected to change with the skin hue. For 0 the expected word is the
      // unhued grey, and the hue made above goes unused.
      const ColorWord15 grey = skin_hue ? GameHuedWord(BodyGreyWord(i), hue) : BodyGreyWord(i);
      // The transparent pixel shows the scene's black; the red keeps its colour.
      EXPECT_EQ(body.Pixel(0, 0), kOpaqueBlack) << i;
      EXPECT_EQ(body.Pixel(1, 0), GameColour32(kBodyRedWord)) << i;
      EXPECT_EQ(body.Pixel(5, 3), GameColour32(grey)) << i;
    }
  }
}

TEST_F(ClientBodiesTest, KeepsTheBodiesAnOlderClientHoldsAndStandsInForTheOthers) {
  const std::string uop = (std::filesystem::path(client_) / "gumpartLegacyMUL.uop").string();
  // Each built-in body a colour of its own, to tell where one stands in.
  std::vector<TBitmap32> built_in;
  // Gives blues of 10, 20, 30 and 40 for bodies 0 to 3, so a body standing in at the wrong index
  // shows up as a wrong colour.
  for (int i = 0; i < 4; ++i)
    built_in.push_back(testing::Filled(2, 2, testing::Rgb(0, 0, 10 * (i + 1))));
  struct Case {
    const char* what;
    std::vector<int> held;
  };
  // The last case leaves gaps on both sides of body 1, so the held bodies are not simply the first
  // few.
  for (const Case& c : {Case{"before gargoyles", {0, 1, 2, 3}}, Case{"before elves", {0, 1}},
                        Case{"only a woman and the gargoyles", {1, 4, 5}}}) {
    SCOPED_TRACE(c.what);
    // The same folder is written again for each case. Bodies 2 and 3, held in the first case, must
    // be gone in the second.
    testing::WriteBodyClientOf(client_, c.held);
    const ClientBodies bodies = ClientBodies::Read(client_);
    const std::vector<TBitmap32> bitmaps = bodies.Bitmaps(hues_, 1, built_in);
    ASSERT_EQ(bitmaps.size(), 6u);
    for (int i = 0; i < kClientBodyCount; ++i) {
      const bool held = std::find(c.held.begin(), c.held.end(), i) != c.held.end();
      EXPECT_EQ(bodies.HasBody(i), held) << i;
      if (held) {
        EXPECT_NO_THROW(bodies.RequireBody(i)) << i;
        EXPECT_EQ(bitmaps[i].Pixel(1, 0), GameColour32(kBodyRedWord)) << i;
        continue;
      }
      // Caught by hand rather than with EXPECT_THROW because the message is compared too; reaching
      // the line after the call counts as a failure.
      try {
        bodies.RequireBody(i);
        ADD_FAILURE() << i << " required";
      } catch (const Error& error) {
        EXPECT_EQ(std::string(error.what()), "The gump art file \"" + uop + "\" holds no gump " +
                                                 std::to_string(kBodyGumpIds[i]));
      }
      // The built-in body as it is, not under the skin hue; no gargoyle is built in.
      if (i < 4) {
        EXPECT_EQ(bitmaps[i].Pixel(1, 1), built_in[i].Pixel(1, 1)) << i;
      } else {
        EXPECT_TRUE(bitmaps[i].Empty()) << i;
      }
    }
  }
}

TEST_F(ClientBodiesTest, ReportsAFolderWithoutBodiesAndASkinHueTheTableLacks) {
  testing::WriteBodyClientOf(client_, {});
  const std::string uop = (std::filesystem::path(client_) / "gumpartLegacyMUL.uop").string();
  const std::string none = dir_.File("none");
  // Three different failures: gump art with no body in it, a folder that was never made, and an
  // existing folder without gump art.
  for (const auto& [folder, message] :
       {std::pair{client_, "The gump art file \"" + uop +
                               "\" holds no body gump: none of 12, 13, 14, 15, 666 and 665"},
        std::pair{none, "Cannot open folder \"" + none + "\". No such file or directory"},
        std::pair{dir_.path().string(), "The folder \"" + dir_.path().string() +
                                            "\" holds no gump art: neither gumpartLegacyMUL.uop "
                                            "nor gumpidx.mul with gumpart.mul"}}) {
    try {
      ClientBodies::Read(folder);
      ADD_FAILURE() << folder << " read";
    } catch (const Error& error) {
      EXPECT_EQ(std::string(error.what()), message);
    }
  }

  // Writes all six bodies over the empty client, so that from here on only the hue can make a call
  // fail.
  testing::WriteBodyClient(client_);
  const ClientBodies bodies = ClientBodies::Read(client_);
  const HueTable not_loaded;
  struct Case {
    const HueTable& hues;
    std::int32_t skin_hue;
    const char* message;
  };
  // 25 is one past the last of the 24 hues and -1 lies below the range; the third case fails for
  // want of a table, whatever the number.
  for (const Case& c :
       {Case{hues_, 25, "Skin hue 25 is not in the hue file; it holds 24 hues"},
        Case{hues_, -1, "Skin hue -1 is not in the hue file; it holds 24 hues"},
        Case{not_loaded, 1, "Skin hue 1 needs the hue file hues.mul, which is not loaded"}}) {
    try {
      bodies.Bitmaps(c.hues, c.skin_hue, {});
      ADD_FAILURE() << c.skin_hue << " applied";
    } catch (const Error& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
  // Skin hue 0 looks nothing up, so a table that was never loaded is no error.
  EXPECT_EQ(bodies.Bitmaps(not_loaded, 0, {}).size(), 6u);
}

}  // namespace
}  // namespace tarvelin
