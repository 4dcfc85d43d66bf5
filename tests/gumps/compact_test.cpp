// SPDX-License-Identifier: MIT
#include "gumps/write/compact.h"

#include <gtest/gtest.h>

#include "gumps/client_fixture.h"
#include "gumps/write/gump_put.h"

namespace tarvelin::testing {
namespace {

GumpWords Filled(int width, int height, ColorWord15 word) {
  return Words(width, height, std::vector<ColorWord15>(width * height, word));
}

// After gumps were replaced, compacting drops their old bytes and every gump
// reads as before, through the model.
TEST(CompactTest, DropsUnusedBytesAndKeepsEveryGump) {
  // The UOP container and the index with its art file go through the same steps.
  for (const bool uop : {false, true}) {
    TempDir dir;
    const std::map<std::int32_t, GumpWords> gumps = {
        {1, SampleGump()}, {4, Filled(30, 20, 0x1234)}, {6, Filled(2, 2, 7)}};
    // With two entries to a block, the three gumps do not fit in one.
    if (uop) {
      WriteUop(dir, gumps, GumpCompression::kZlibRanked, {.entries_per_block = 2});
    } else {
      WriteMul(dir, gumps);
    }
    // Gump 4 shrinks from 30 by 20 to 3 by 3, which leaves bytes in the art file for compacting to
    // drop.
    GumpPut(dir.path().string()).Put(4, Filled(3, 3, 0x0421));
    const std::string art = dir.File(uop ? "gumpartLegacyMUL.uop" : "gumpart.mul");
    const Bytes idx = uop ? Bytes{} : ReadFile(dir.File("gumpidx.mul"));
    // Reads the files anew on each call, so the same function serves before and after compacting.
    const auto read = [&](std::int32_t id) {
      return uop ? ModelUopGump(ReadFile(art), id)
                 : ModelMulGump(ReadFile(dir.File("gumpidx.mul")), ReadFile(art), id);
    };
    std::vector<std::optional<ModelGump>> before;
    // Ids 0 to 7 take in the gaps as well as gumps 1, 4 and 6: an absent gump must stay absent.
    for (std::int32_t id = 0; id < 8; ++id) before.push_back(read(id));

    const CompactResult result = CompactGumpArt(dir.path().string());
    EXPECT_LT(result.new_size, result.old_size) << uop;
    EXPECT_EQ(ReadFile(art).size(), result.new_size);
    // One backup for each file: the container alone, or the index and the art.
    EXPECT_EQ(result.backups.size(), uop ? 1u : 2u);
    for (std::int32_t id = 0; id < 8; ++id) {
      const std::optional<ModelGump> now = read(id);
      ASSERT_EQ(now.has_value(), before[id].has_value()) << id;
      if (now) {
        EXPECT_EQ(now->stored, before[id]->stored) << id;
      }
    }
    if (!uop) {
      // The index must keep its length, with no entries added or dropped.
      EXPECT_EQ(ReadFile(dir.File("gumpidx.mul")).size(), idx.size());
    }
  }
}

}  // namespace
}  // namespace tarvelin::testing
