// SPDX-License-Identifier: MIT
#include "gumps/decode/gump_art.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/error.h"
#include "gumps/client_fixture.h"
#include "gumps/decode/gump_bitmap.h"
#include "support/hue_fixture.h"
#include "support/pixels.h"
#include "support/skip_on_windows.h"

namespace tarvelin {
namespace {

using testing::PixelsOf;
using testing::SampleGump;
using testing::TempDir;
using testing::Words;

// Writes gump containers into temporary folders, opens them with GumpArt and checks that words,
// pixels and error texts come back as expected. Expected values come from the gumps that were
// written, from a separate model that parses the same bytes, or from pixel lists worked out by
// hand. The fixtures choose between a UOP container and a pair of MUL files, and ArtPath shows
// which one was opened. A GumpArt is opened after its files are written, except where a test
// rewrites the file under an open one. Row needs a width of at least 1, since it sets the first
// word.
std::vector<ColorWord15> Row(int width, ColorWord15 first, ColorWord15 rest) {
  std::vector<ColorWord15> words(width, rest);
  words[0] = first;
  return words;
}

// A set of gumps that shows each part of the row coding: several rows and
// runs, a row wider than one run can be (UOP only: gumpidx.mul has 16-bit
// sizes) and gaps between the ids.
std::map<std::int32_t, GumpWords> Gumps(bool wide_row) {
  // Gump 12 starts with a row that is transparent throughout, and its second row has transparent
  // words on one side of a run only, so a reader that loses its place between rows shows up.
  std::map<std::int32_t, GumpWords> gumps = {
      {0, Words(1, 1, {0x1234})},
      {5, SampleGump()},
      {12, Words(3, 2, {0, 0, 0, 0x0842, 0x0842, 0})},
  };
  // After the first word, 69999 equal words follow. That is more than a 16-bit run length can
  // count (65535), so the row reads back right only if neighbouring runs of one word are joined.
  if (wide_row) gumps[40] = Words(70000, 1, Row(70000, 0x2000, 0x2001));
  // The first word is the id itself, 100 to 107, so a lookup that lands on a neighbour's entry
  // gives words that differ.
  for (std::int32_t id = 100; id < 108; ++id) gumps[id] = Words(2, 1, {ColorWord15(id), 0});
  return gumps;
}

// One way to store the gumps. The name becomes the end of the test's name, and compression has no
// effect when uop is false, because WriteMul is not given it.
struct Container {
  const char* name;
  bool uop;
  GumpCompression compression;
};

class RoundTripTest : public ::testing::TestWithParam<Container> {};

TEST_P(RoundTripTest, EveryGumpReadsBackAsWritten) {
  const Container container = GetParam();
  TempDir dir;
  const auto gumps = Gumps(container.uop);
  // Three entries a block and two unused slots in each spread the gumps over
  // five blocks.
  if (container.uop) {
    testing::WriteUop(dir, gumps, container.compression,
                      {.entries_per_block = 3, .unused_slots = 2});
  } else {
    testing::WriteMul(dir, gumps);
  }
  const GumpArt art = GumpArt::OpenFolder(dir.path().string());
  // The words are compared before the pixels, so a failure tells decoding apart from drawing:
  // wrong words point to the row coding, while right words with wrong pixels point to the bitmap
  // conversion.
  for (const auto& [id, gump] : gumps) {
    ASSERT_TRUE(art.HasGump(id)) << id;
    const GumpWords read = art.ReadGumpWords(id);
    EXPECT_EQ(read.width, gump.width) << id;
    EXPECT_EQ(read.height, gump.height) << id;
    EXPECT_EQ(read.words, gump.words) << id;
    EXPECT_EQ(PixelsOf(art.ReadGump(id)), PixelsOf(GumpBitmap(gump))) << id;
  }
  // A negative id, two ids in gaps between gumps, the ids on either side of the run 100..107, and
  // one far beyond what the containers hold.
  for (const std::int32_t missing : {-1, 1, 7, 99, 108, 1 << 30}) {
    EXPECT_FALSE(art.HasGump(missing)) << missing;
    try {
      art.ReadGump(missing);
      // Reached only when ReadGump returns, so a missing gump that is answered with a picture
      // fails the test, as does one refused in other words.
      ADD_FAILURE() << missing;
    } catch (const Error& error) {
      EXPECT_EQ(error.what(), "The gump art file \"" + art.ArtPath() + "\" holds no gump " +
                                  std::to_string(missing));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Containers, RoundTripTest,
                         ::testing::Values(Container{"uop_stored", true, GumpCompression::kStored},
                                           Container{"uop_zlib", true, GumpCompression::kZlib},
                                           Container{"uop_ranked", true,
                                                     GumpCompression::kZlibRanked},
                                           Container{"mul", false, GumpCompression::kStored}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first lookup walks the tables up to its entry and the later ones use the
// grouped hashes: whichever id comes first, each answer is the model's, the
// first of two entries under one name among them.
TEST(GumpArtTest, LookupsAgreeWithTheModelWhicheverComesFirst) {
  // Ids 0 to 9 hold one word each, id + 1, so that no two answers are alike and none is the
  // transparent word 0.
  std::vector<testing::UopEntry> entries;
  for (std::int32_t id = 0; id < 10; ++id) {
    entries.push_back(
        testing::UopGumpEntry(id, Words(1, 1, {ColorWord15(id + 1)}), GumpCompression::kZlib));
  }
  // A second entry for id 4, filed after the first: the right answer for 4 stays 5, and 0x7777
  // would mean that the later entry won.
  entries.push_back(
      testing::UopGumpEntry(4, Words(1, 1, {ColorWord15(0x7777)}), GumpCompression::kZlib));
  const testing::Bytes bytes =
      testing::BuildUop(entries, {.entries_per_block = 3, .unused_slots = 1}).bytes;
  TempDir dir;
  const std::string path = dir.File("gumpartLegacyMUL.uop");
  testing::WriteFile(path, bytes);
  // The first and last ids held, the doubled id 4, and two ids (10 and 11) that have no entry.
  const std::vector<std::int32_t> ids = {0, 4, 9, 10, 11, 3};
  for (const std::int32_t first : ids) {
    // A new GumpArt for each starting id, because only the first lookup on an object takes the
    // walking path. The starting id is asked for again within ids, so it is also answered by the
    // grouped hashes.
    const GumpArt art = GumpArt::OpenUop(path);
    std::vector<std::int32_t> order = {first};
    order.insert(order.end(), ids.begin(), ids.end());
    for (const std::int32_t id : order) {
      const std::optional<testing::ModelGump> model = testing::ModelUopGump(bytes, id);
      if (model) {
        EXPECT_EQ(art.ReadGumpWords(id).words, model->words.words) << first << " then " << id;
      } else {
        EXPECT_FALSE(art.HasGump(id)) << first << " then " << id;
      }
    }
  }
}

// An entry's record is read again at each lookup: one that another program
// has since changed to file another name fails the read instead of giving
// another gump's bytes.
TEST(GumpArtTest, ARecordChangedSinceOpeningFailsTheRead) {
  TempDir dir;
  const std::vector<testing::UopEntry> entries = {
      testing::UopGumpEntry(1, SampleGump(), GumpCompression::kStored),
      testing::UopGumpEntry(2, SampleGump(), GumpCompression::kStored)};
  testing::UopFile file = testing::BuildUop(entries);
  const std::string path = dir.File("gumpartLegacyMUL.uop");
  testing::WriteFile(path, file.bytes);
  const GumpArt art = GumpArt::OpenUop(path);
  // The second lookup groups the hashes as they are now.
  ASSERT_TRUE(art.HasGump(1));
  ASSERT_TRUE(art.HasGump(2));
  // Overwrites the hash in the second entry's record with that of gump 1. The file keeps its
  // length and the open GumpArt still has gump 2 grouped under its old place, so the lookup gets
  // as far as reading the record and must notice the mismatch there.
  testing::Put64(file.bytes, static_cast<std::size_t>(file.records[1]) + 20, entries[0].hash);
  testing::WriteFile(path, file.bytes);
  try {
    art.ReadGump(2);
    ADD_FAILURE() << "read a changed record";
  } catch (const Error& error) {
    EXPECT_STREQ(error.what(), kStreamReadError);
  }
}

// Reads on several threads at once each get their own gump whole.
TEST(GumpArtTest, ReadsOnSeveralThreadsGetTheirGumps) {
  std::map<std::int32_t, GumpWords> gumps;
  std::map<std::int32_t, std::vector<TColor32>> expected;
  for (std::int32_t id = 0; id < 4; ++id) {
    std::vector<ColorWord15> words;
    // The factor id + 3 makes the gumps differ: word 10 is 10 * 3 / 5 = 6 in gump 0 and 10 * 6 / 5
    // = 12 in gump 3. The remainder keeps the words within 0..899.
    for (int i = 0; i < 96 * 64; ++i) words.push_back(ColorWord15((i * (id + 3) / 5) % 900));
    gumps[id] = Words(96, 64, words);
    expected[id] = PixelsOf(GumpBitmap(gumps[id]));
  }
  TempDir dir;
  testing::WriteUop(dir, gumps, GumpCompression::kZlibRanked);
  const GumpArt art = GumpArt::OpenFolder(dir.path().string());
  std::atomic<int> wrong = 0;
  std::vector<std::thread> readers;
  // Thread t starts at gump t and steps through all four in turn, thread 1 reading 1, 2, 3, 0, 1
  // and so on. The index t is captured by value, since the loop changes it while the threads run.
  for (int t = 0; t < 4; ++t) {
    readers.emplace_back([&, t] {
      for (int read = 0; read < 25; ++read) {
        const std::int32_t id = (t + read) % 4;
        // A read that raises counts as wrong, rather than ending the tests.
        try {
          // The subscript on the shared map inserts nothing, because the ids 0..3 were all filled
          // in before the threads started. An insertion here would be a data race.
          if (PixelsOf(art.ReadGump(id)) != expected[id]) ++wrong;
        } catch (const Error&) {
          ++wrong;
        }
      }
    });
  }
  for (std::thread& reader : readers) reader.join();
  EXPECT_EQ(wrong, 0);
}

// The expected pixels are listed four to a row. Word 0 becomes a pixel with alpha 0, while a word
// with bit 15 alone has the same black colour but full alpha, so the test for transparency must
// look at the whole word.
TEST(GumpArtTest, BitmapIsTransparentAtWordZeroAndWidensAsTheGame) {
  TempDir dir;
  testing::WriteMul(dir, {{5, SampleGump()}});
  const TBitmap32 bitmap = GumpArt::OpenFolder(dir.path().string()).ReadGump(5);
  // 16 -> 16 * 255 / 31 = 131, 1 -> 8, 31 -> 255; bit 15 alone is opaque black.
  EXPECT_EQ(testing::PixelsOf(bitmap),
            (std::vector<TColor32>{0, 0xFF838383, 0xFF838383, 0xFFFF0000,  //
                                   0xFFFFFFFF, 0, 0xFF00FF00, 0xFF00FF00,  //
                                   0xFF000000, 0xFF080808, 0xFF080808, 0xFF080808}));
}

TEST(GumpArtTest, HuesRepaintAsTheGameAndKeepTransparency) {
  TempDir dir;
  testing::WriteMul(dir, {{5, SampleGump()}});
  const GumpArt art = GumpArt::OpenFolder(dir.path().string());
  // Shade 0 is therefore the word at byte 4, shade 16 the one at byte 36 and shade 31 the one at
  // byte 66.
  const HueTable table = testing::LoadedTable(dir, testing::OffsetWordHueFile(708));
  // Hue 1's shade r is the word at byte 4 + 2r.
  const auto shade = [](int r) { return GameColour32(testing::OffsetWord(4 + 2 * r)); };
  const GameHue partial = MakeGameHue(table, 1, GameHueRule::kPartial);
  const GameHue full = MakeGameHue(table, 1, GameHueRule::kFull);
  // The partial rule repaints the grey pixels alone: white becomes shade 31, and pure red and pure
  // green keep their colours.
  EXPECT_EQ(testing::PixelsOf(art.ReadGump(5, &partial)),
            (std::vector<TColor32>{0, shade(16), shade(16), 0xFFFF0000,   //
                                   shade(31), 0, 0xFF00FF00, 0xFF00FF00,  //
                                   shade(0), shade(1), shade(1), shade(1)}));
  // The full rule picks the shade by the red channel of each opaque pixel. Pure red has red 31 and
  // becomes shade 31; pure green has red 0 and becomes shade 0, like opaque black.
  EXPECT_EQ(testing::PixelsOf(art.ReadGump(5, &full)),
            (std::vector<TColor32>{0, shade(16), shade(16), shade(31),  //
                                   shade(31), 0, shade(0), shade(0),    //
                                   shade(0), shade(1), shade(1), shade(1)}));
}

TEST(GumpArtTest, FileNamesMatchWithoutRegardToCase) {
  TempDir uop_dir;
  testing::WriteUop(uop_dir, {{5, SampleGump()}}, GumpCompression::kZlib, {},
                    "GUMPARTlegacymul.UOP");
  EXPECT_EQ(GumpArt::OpenFolder(uop_dir.path().string()).ReadGumpWords(5).words,
            SampleGump().words);
  TempDir mul_dir;
  testing::WriteMul(mul_dir, {{5, SampleGump()}}, "GumpIdx.mul", "Gumpart.MUL");
  const GumpArt art = GumpArt::OpenFolder(mul_dir.path().string());
  // The path is reported with the spelling found in the folder, not the one the client uses.
  EXPECT_EQ(art.ArtPath(), mul_dir.File("Gumpart.MUL"));
  EXPECT_EQ(art.ReadGumpWords(5).words, SampleGump().words);
}

// With a file of each spelling, the one spelt as the client spells it is read
// (upper case sorts first).
TEST(GumpArtTest, TheExactSpellingWinsOverOthers) {
  TARVELIN_SKIP_ON_WINDOWS("two names that differ only in case are one file there");
  for (const bool uop : {true, false}) {
    TempDir dir;
    const std::map<std::int32_t, GumpWords> other = {{5, Words(1, 1, {0x0002})}};
    const std::map<std::int32_t, GumpWords> exact = {{5, Words(1, 1, {0x0001})}};
    // The two files hold different words, 2 and 1, so the content confirms what ArtPath reports.
    if (uop) {
      testing::WriteUop(dir, other, GumpCompression::kStored, {}, "GUMPARTLEGACYMUL.UOP");
      testing::WriteUop(dir, exact, GumpCompression::kStored);
    } else {
      testing::WriteMul(dir, other, "GUMPIDX.MUL", "GUMPART.MUL");
      testing::WriteMul(dir, exact);
    }
    const GumpArt art = GumpArt::OpenFolder(dir.path().string());
    EXPECT_EQ(art.ArtPath(), dir.File(uop ? "gumpartLegacyMUL.uop" : "gumpart.mul"));
    EXPECT_EQ(art.ReadGumpWords(5).words, std::vector<ColorWord15>{0x0001}) << uop;
  }
}

// A container beside MUL files is read, also when it is broken or lacks the
// gump; its errors say which file was read and what else the folder holds.
TEST(GumpArtTest, FaultsOfAContainerBesideMulFilesSayWhichFileWasRead) {
  // The "@" in a fault stands for the container's path, which is known only once the loop has made
  // its folder.
  struct Case {
    const char* name;
    testing::Bytes container;
    std::string fault;
  };
  const Case cases[] = {
      {"broken", testing::Bytes(40),
       "The gump art file \"@\" is not valid: it does not start with the signature of a UOP "
       "container"},
      {"without_the_gump", testing::BuildUop({}).bytes, "The gump art file \"@\" holds no gump 5"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    // The MUL files do hold gump 5, so falling back to them would read it without an error, leave
    // the message empty and fail the comparison.
    testing::WriteMul(dir, {{5, SampleGump()}});
    const std::string path = dir.File("gumpartLegacyMUL.uop");
    testing::WriteFile(path, c.container);
    std::string message;
    try {
      // Opening and reading share one try block, so the note about the folder is required
      // whichever of the two raises the error.
      GumpArt::OpenFolder(dir.path().string()).ReadGump(5);
    } catch (const Error& error) {
      message = error.what();
    }
    std::string expected = c.fault;
    expected.replace(expected.find('@'), 1, path);
    EXPECT_EQ(message, expected +
                           " (read from gumpartLegacyMUL.uop; the folder also holds gumpidx.mul "
                           "and gumpart.mul)")
        << c.name;
  }
}

TEST(GumpArtTest, UopIsPreferredWhenBothContainersExist) {
  TempDir dir;
  // The MUL pair holds word 1 and the UOP container word 2 for the same id, so the word read tells
  // which was used.
  testing::WriteMul(dir, {{5, Words(1, 1, {0x0001})}});
  testing::WriteUop(dir, {{5, Words(1, 1, {0x0002})}}, GumpCompression::kStored);
  const GumpArt art = GumpArt::OpenFolder(dir.path().string());
  EXPECT_EQ(art.ArtPath(), dir.File("gumpartLegacyMUL.uop"));
  EXPECT_EQ(art.ReadGumpWords(5).words, std::vector<ColorWord15>{0x0002});
}

TEST(GumpArtTest, EntryDataStartsAfterItsHeader) {
  // With a length of 0, a reader that ignored the header would still pass; 1 and 37 make it start
  // too early. The odd lengths also put the data at offsets that need no alignment.
  for (const std::int32_t header_length : {0, 1, 37}) {
    TempDir dir;
    testing::WriteUop(dir, {{5, SampleGump()}}, GumpCompression::kStored,
                      {.header_length = header_length});
    EXPECT_EQ(GumpArt::OpenFolder(dir.path().string()).ReadGumpWords(5).words, SampleGump().words)
        << header_length;
  }
}

TEST(GumpArtTest, AnEmptyContainerHasNoGumps) {
  TempDir dir;
  // A container with no entries is valid: opening it must succeed, and the lookup must answer
  // false rather than raise an error.
  testing::WriteFile(dir.File("gumpartLegacyMUL.uop"), testing::BuildUop({}).bytes);
  EXPECT_FALSE(GumpArt::OpenFolder(dir.path().string()).HasGump(0));
}

}  // namespace
}  // namespace tarvelin
