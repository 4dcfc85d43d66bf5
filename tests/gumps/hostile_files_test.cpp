// SPDX-License-Identifier: MIT
// Damaged and hostile client files: each fails with a message that names the
// file and the fault.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "base/byte_order.h"
#include "base/error.h"
#include "gumps/client_fixture.h"
#include "gumps/container/uop_hash.h"
#include "gumps/decode/gump_art.h"

namespace tarvelin {
namespace {

using testing::Bytes;
using testing::Put16;
using testing::Put32;
using testing::Put64;
using testing::SampleGump;
using testing::TempDir;
using testing::UopFile;

// Damaged containers are written under this name into a folder of their own, which
// GumpArt::OpenFolder then searches. A case pairs a function that builds the file with the message
// it must raise: Expected fills the real path and size into that message, and MessageOf turns the
// raised Error into text to compare. The MUL cases further down go the same way with an index and
// an art file.
constexpr const char* kUop = "gumpartLegacyMUL.uop";

// The UOP container of gump 5 (SampleGump) stored as compression, with
// patch applied to its bytes.
UopFile SampleUop(GumpCompression compression, const std::function<void(UopFile&)>& patch,
                  const testing::UopLayout& layout = {}) {
  // The patch runs on the finished file, so lengths and offsets written by BuildUop are not
  // brought into line with it. The positions kept in file.records, file.blocks and file.data tell
  // a patch where to write.
  UopFile file = testing::BuildUop({testing::UopGumpEntry(5, SampleGump(), compression)}, layout);
  patch(file);
  return file;
}

// A container of gump 5 stored as compression, its data (before compression)
// given.
UopFile UopOfData(const Bytes& data, GumpCompression compression) {
  // The inflated length is that of the data as given, taken before any compression, so the record
  // agrees with its stream and only the data itself can be at fault.
  testing::UopEntry entry{.hash = UopNameHash(GumpEntryName(5)),
                          .stored = data,
                          .inflated_length = static_cast<std::int64_t>(data.size()),
                          .compression = compression};
  if (compression != GumpCompression::kStored) entry.stored = testing::ZlibCompress(data);
  return testing::BuildUop({entry});
}

// A container of gump 5 whose data is SampleGump's with patch applied; the
// data starts with width and height, the row table at 8.
UopFile PatchedData(const std::function<void(Bytes&)>& patch, GumpCompression compression) {
  Bytes data = testing::UopGumpData(SampleGump());
  patch(data);
  // The transform comes after the patch, so its counts and ranks are sound for the damaged data
  // and the fault shows only once the rows are decoded.
  if (compression == GumpCompression::kZlibRanked) data = testing::RankingTransform(data);
  return UopOfData(data, compression);
}

// A compression 3 container of gump 5 whose ranking stream (counts, then rank
// bytes at 1024) is patched before it is coded; of gump's data patched with
// patch_data first, when given.
UopFile PatchedRanking(
    const std::function<void(Bytes&)>& patch, const GumpWords& gump = SampleGump(),
    const std::function<void(Bytes&)>& patch_data = [](Bytes&) {}) {
  // Damage to the data goes in before the ranking stream is made, damage to the ranks after it.
  // The length word still comes from data.size(), so it stays right whatever patch does to the
  // stream.
  Bytes data = testing::UopGumpData(gump);
  patch_data(data);
  Bytes ranking = testing::RankingStream(data);
  patch(ranking);
  return UopOfData(testing::CodedRanking(static_cast<std::uint32_t>(data.size()), ranking),
                   GumpCompression::kZlibRanked);
}

// A gump whose rows come out of the ranking walk in several pieces.
GumpWords LargeGump() {
  std::vector<ColorWord15> words;
  // Neighbouring pixels differ, so no run can cover two of them: 96 x 64 pixels take 6144 runs,
  // enough data for a long walk.
  for (int i = 0; i < 96 * 64; ++i) words.push_back(ColorWord15(i * 7 % 500));
  return testing::Words(96, 64, words);
}

// Where the last rank byte of the most frequent value lies in a ranking stream:
// its block comes first, and that byte is read late in the walk.
std::size_t LastRankOfFirstBlock(const Bytes& ranking) {
  // The stream opens with 256 counts of 4 bytes each, which is why the rank bytes start at 1024.
  // With a highest count of 5, the first block fills 1024 to 1028 and the result is 1028. The
  // stream must hold at least one rank byte, or the result would point into the counts.
  std::uint32_t most = 0;
  for (int s = 0; s < 256; ++s) most = std::max(most, ReadUint32Le(ranking, 4 * s));
  return 1024 + most - 1;
}

struct HostileCase {
  std::string name;
  // A function rather than a file, so that each container is built only when its case runs.
  std::function<UopFile()> uop;
  // Where the message has "@", the container's path goes; "#" is its size.
  std::string message;
  // When set, opening the folder must raise the error by itself; otherwise gump 5 is read as well.
  bool fails_to_open = false;
};

// The MUL cases share this prefix. There "@" becomes the path of gumpart.mul, even though the
// damage is in the index.
const std::string kNotValid = "The gump art file \"@\" is not valid: ";

// Faults of a gump's rows: each fails alike whether the rows are stored or come
// out of the ranking walk (where they are decoded beside it).
struct DataFault {
  const char* name;
  std::function<void(Bytes&)> patch;
  // Holds the text from "gump 5" on; UopCases puts the common prefix before it.
  std::string message;
};

// The sample is 4 x 3 pixels: width at 0, height at 4, row table at 8, runs from 20. Table entries
// count 4-byte words from the table's start, so the rows begin at 3, 6 and 9 and the data ends at
// 11. A first entry of 2 thus points into the table, and a third entry of 4 ends row 1 before its
// start at 6. An entry of 1000 for row 1 is blamed on row 0, whose end it is.
std::vector<DataFault> DataFaults() {
  return {
      {"too_short_for_size", [](Bytes& d) { d.resize(7); }, "gump 5 is too short to hold its size"},
      {"negative_size", [](Bytes& d) { Put32(d, 0, 0xFFFFFFFF); },
       "gump 5 claims a size of -1 x 3 pixels"},
      {"over_the_image_limit",
       [](Bytes& d) {
         // 20000 x 20000 is 400000000 pixels, past the limit, though each side alone is far below
         // it.
         Put32(d, 0, 20000);
         Put32(d, 4, 20000);
       },
       "gump 5 is 20000 x 20000 pixels, more than the 268435456 an image may have"},
      {"zero_height", [](Bytes& d) { Put32(d, 4, 0); }, "gump 5 claims a size of 4 x 0 pixels"},
      {"zero_size",
       [](Bytes& d) {
         Put32(d, 0, 0);
         Put32(d, 4, 0);
       },
       "gump 5 claims a size of 0 x 0 pixels"},
      {"longer_than_its_size_can_use", [](Bytes& d) { d.resize(d.size() + 400); },
       "gump 5 has 452 bytes, more than a gump of 4 x 3 pixels can use"},
      {"row_table_longer_than_data", [](Bytes& d) { Put32(d, 4, 1000); },
       "gump 5 has a row table of 1000 rows, longer than its data"},
      {"row_past_the_data", [](Bytes& d) { Put32(d, 12, 1000); },
       "gump 5 has its row table out of range at row 0"},
      {"row_inside_the_table", [](Bytes& d) { Put32(d, 8, 2); },
       "gump 5 has its row table out of range at row 0"},
      {"rows_out_of_order", [](Bytes& d) { Put32(d, 16, 4); },
       "gump 5 has its row table out of range at row 1"},
      {"run_of_zero", [](Bytes& d) { Put16(d, 8 + 12 + 2, 0); },
       "gump 5 has a run of 0 pixels in row 0"},
      {"runs_short_of_the_width", [](Bytes& d) { Put32(d, 0, 5); },
       "gump 5 has runs in row 0 that do not add up to its width of 5"},
      {"runs_past_the_width", [](Bytes& d) { Put32(d, 0, 3); },
       "gump 5 has runs in row 0 that do not add up to its width of 3"},
  };
}

// The cases follow the reader inwards: header and block chain, the gump's record, its zlib stream,
// the ranking transform, and last the rows from DataFaults.
std::vector<HostileCase> UopCases() {
  const auto stored = GumpCompression::kStored;
  const auto zlib = GumpCompression::kZlib;
  // The sample's data: 8 bytes of size, 3 rows of table, 3 + 3 + 2 runs.
  const std::int64_t sample_size = 8 + 4 * 3 + 4 * 8;
  // The gump's data starts at 94: a 40-byte file header, a block header of 12 (a 4-byte entry
  // count and the 8-byte offset of the next block), one 34-byte record and the 8 bytes that
  // precede the data.
  const std::string sample_at = " bytes at offset " + std::to_string(40 + 12 + 34 + 8) + ")";
  std::vector<HostileCase> cases = {
      {"signature", [=] { return SampleUop(stored, [](UopFile& f) { f.bytes[1] = 'X'; }); },
       kNotValid + "it does not start with the signature of a UOP container", true},
      {"short_header", [=] { return SampleUop(stored, [](UopFile& f) { f.bytes.resize(39); }); },
       kNotValid + "it is too short for its header", true},
      {"first_block_outside",
       [=] { return SampleUop(stored, [](UopFile& f) { Put64(f.bytes, 12, 1 << 20); }); },
       kNotValid + "the block at offset 1048576 lies outside it", true},
      {"block_table_outside",
       [=] { return SampleUop(stored, [](UopFile& f) { Put32(f.bytes, 40, 1000); }); },
       kNotValid + "the block at offset 40 with 1000 entries lies outside it", true},
      {"negative_entry_count",
       [=] { return SampleUop(stored, [](UopFile& f) { Put32(f.bytes, 40, 0xFFFFFFFF); }); },
       kNotValid + "the block at offset 40 with -1 entries lies outside it", true},
      {"chain_into_header",
       [=] { return SampleUop(stored, [](UopFile& f) { Put64(f.bytes, 44, 28); }); },
       kNotValid + "the block at offset 28 overlaps its header or another block", true},
      {"chain_loop",
       [=] {
         // One entry per block gives two blocks. The next-block offset lies 4 bytes into a block,
         // after its count, so the second is made to lead back to the first at 40.
         UopFile file = testing::BuildUop(
             testing::UopEntriesOf({{5, SampleGump()}, {6, SampleGump()}}, stored),
             {.entries_per_block = 1});
         Put64(file.bytes, file.blocks[1] + 4, 40);
         return file;
       },
       kNotValid + "the block at offset 40 overlaps its header or another block", true},
      {"endless_chain",
       [=] {
         // Each empty block points at the next, 65537 of them.
         UopFile file = testing::BuildUop({});
         // The blocks lie end to end, 12 bytes each, inside the file and without overlap, so the
         // chain's length is its only fault: one block more than the 65536 allowed.
         file.bytes.resize(40 + 12 * 65537);
         for (std::int64_t b = 0; b < 65537; ++b) {
           Put32(file.bytes, 40 + 12 * b, 0);
           Put64(file.bytes, 40 + 12 * b + 4, b + 1 < 65537 ? 40 + 12 * (b + 1) : 0);
         }
         return file;
       },
       kNotValid + "its block chain runs on for more than 65536 blocks", true},
      {"entry_outside",
       [=] {
         // The stored length is at byte 12 of a record. 1000 bytes from offset 94 run past the end
         // of this small file.
         return SampleUop(stored, [](UopFile& f) { Put32(f.bytes, f.records[0] + 12, 1000); });
       },
       kNotValid + "gump 5 (1000" + sample_at + " lies outside the file of # bytes"},
      {"negative_header_length",
       [=] {
         // The header length is at byte 8 of a record, and 0xFFFFFFF0 reads as -16 when signed.
         // Adding it would give 86 - 16 = 70, an offset still inside the file, so the expected
         // offset of -1 shows that it is not simply added.
         return SampleUop(stored, [](UopFile& f) { Put32(f.bytes, f.records[0] + 8, 0xFFFFFFF0); });
       },
       kNotValid + "gump 5 (" + std::to_string(sample_size) +
           " bytes at offset -1) lies outside the file of # bytes"},
      {"unknown_compression",
       [=] { return SampleUop(stored, [](UopFile& f) { Put16(f.bytes, f.records[0] + 32, 2); }); },
       kNotValid + "gump 5 has the unknown compression 2"},
      {"broken_zlib", [=] { return SampleUop(zlib, [](UopFile& f) { f.bytes[f.data[0]] = 0; }); },
       kNotValid + "gump 5 has a broken zlib stream"},
      {"zlib_cut_short",
       [=] { return SampleUop(zlib, [](UopFile& f) { Put32(f.bytes, f.records[0] + 12, 6); }); },
       kNotValid + "gump 5 has a broken zlib stream"},
      {"inflates_to_less",
       [=] {
         // The stream is intact and inflates to 52 bytes; only the inflated length at byte 16 of
         // the record is raised to 53. The next case lowers it to 51, so both directions are tried
         // at a distance of one byte.
         return SampleUop(zlib, [=](UopFile& f) {
           Put32(f.bytes, f.records[0] + 16, static_cast<std::uint32_t>(sample_size + 1));
         });
       },
       kNotValid + "gump 5 inflates to " + std::to_string(sample_size) + " bytes, not its stated " +
           std::to_string(sample_size + 1)},
      {"inflates_to_more",
       [=] {
         return SampleUop(zlib, [=](UopFile& f) {
           Put32(f.bytes, f.records[0] + 16, static_cast<std::uint32_t>(sample_size - 1));
         });
       },
       kNotValid + "gump 5 inflates to more than its stated " + std::to_string(sample_size - 1) +
           " bytes"},
      {"impossible_inflated_length",
       [=] {
         return SampleUop(zlib, [](UopFile& f) {
           // Deflate expands by little more than 1000 to 1, so 10 stored bytes could never give
           // more than some ten thousand.
           Put32(f.bytes, f.records[0] + 12, 10);
           Put32(f.bytes, f.records[0] + 16, 2000000000);
         });
       },
       kNotValid + "gump 5 claims to inflate 10 bytes to 2000000000, which zlib cannot"},
      {"entry_at_its_block_table",
       [=] {
         return SampleUop(stored, [](UopFile& f) {
           // The record now points at its own block with no data header, so the block header is
           // read as gump data: the entry count 1 becomes the width, and the low half of the zero
           // next-block offset becomes the height.
           Put64(f.bytes, f.records[0], 40);
           Put32(f.bytes, f.records[0] + 8, 0);
         });
       },
       kNotValid + "gump 5 claims a size of 1 x 0 pixels"},
      {"inflates_past_what_its_size_can_use",
       [=] {
         Bytes data = testing::UopGumpData(SampleGump());
         // A 4 x 3 gump needs at most 8 + 12 + 12 * 4 = 68 bytes, with one run for each pixel. The
         // inflated length is a true 1000 here, so it is the size in the data that rules it out.
         data.resize(1000);
         return UopOfData(data, zlib);
       },
       kNotValid +
           "gump 5 claims to inflate to 1000 bytes, more than a gump of 4 x 3 pixels can use"},
      {"ranking_past_its_length_word",
       [=] {
         Bytes coded = testing::RankingTransform(testing::UopGumpData(SampleGump()));
         // The length word still says 52, while the transform grows from 4 + 1024 + 52 = 1080
         // bytes to 1090.
         coded.resize(coded.size() + 10);
         return UopOfData(coded, GumpCompression::kZlibRanked);
       },
       kNotValid + "gump 5 claims to inflate to " + std::to_string(4 + 1024 + sample_size + 10) +
           " bytes, more than a ranking transform of " + std::to_string(sample_size) +
           " bytes can use"},
      {"ranking_length_word_past_every_image",
       [=] {
         Bytes coded = testing::RankingTransform(testing::UopGumpData(SampleGump()));
         // The length is stored XORed with this constant, so applying the same XOR here makes the
         // reader see 0xFFFFFFF0, that is 4294967280.
         Put32(coded, 0, 0xFFFFFFF0u ^ 0x8E2C9A3D);
         return UopOfData(coded, GumpCompression::kZlibRanked);
       },
       kNotValid + "gump 5 claims a ranking transform of 4294967280 bytes, more than the largest "
                   "image can use"},
      {"ranking_too_short", [=] { return UopOfData(Bytes(100), GumpCompression::kZlibRanked); },
       kNotValid + "gump 5 is too short for the byte counts of its ranking transform"},
      {"ranking_length_word",
       [=] {
         Bytes coded = testing::RankingTransform(testing::UopGumpData(SampleGump()));
         Put32(coded, 0, static_cast<std::uint32_t>(sample_size + 1) ^ 0x8E2C9A3D);
         return UopOfData(coded, GumpCompression::kZlibRanked);
       },
       kNotValid + "gump 5 has ranking transform byte counts that add up to " +
           std::to_string(sample_size) + ", not its length of " + std::to_string(sample_size + 1)},
      {"ranking_counts_past_the_ranks",
       [=] {
         Bytes coded = testing::RankingTransform(testing::UopGumpData(SampleGump()));
         // Losing the last byte leaves the length word and the counts before it as they were, so
         // 52 bytes are counted but only 51 ranks remain.
         coded.pop_back();
         return UopOfData(coded, GumpCompression::kZlibRanked);
       },
       kNotValid + "gump 5 has ranking transform byte counts that add up to " +
           std::to_string(sample_size) + ", more than its " + std::to_string(sample_size - 1) +
           " rank bytes"},
      {"ranking_negative_count",
       [=] { return PatchedRanking([](Bytes& r) { Put32(r, 4 * 200, 0xFFFFFFFF); }); },
       kNotValid + "gump 5 has a negative byte count in its ranking transform"},
      {"ranking_start_position", [=] { return PatchedRanking([](Bytes& r) { r[1024] = 200; }); },
       kNotValid + "gump 5 has a ranking transform start position 200 outside its list of "},
      {"ranking_rank", [=] { return PatchedRanking([](Bytes& r) { r[1025] = 255; }); },
       kNotValid + "gump 5 has a ranking transform rank 255 outside its list of "},
      // The rows fail early, the walk late: the walk's fault is the one told.
      {"ranking_rank_after_faulty_rows",
       [=] {
         // The damage to the data sets the length of the first run in row 0 to zero: 8 bytes of
         // size, 64 table entries and the 2-byte colour come before it. The bad rank lies at the
         // end of the first block, so rows may already have failed when the walk reaches it.
         return PatchedRanking([](Bytes& r) { r[LastRankOfFirstBlock(r)] = 255; }, LargeGump(),
                               [](Bytes& d) { Put16(d, 8 + 4 * 64 + 2, 0); });
       },
       kNotValid + "gump 5 has a ranking transform rank 255 outside its list of "},
  };
  for (const DataFault& fault : DataFaults()) {
    for (const GumpCompression compression : {stored, GumpCompression::kZlibRanked}) {
      const bool ranked = compression == GumpCompression::kZlibRanked;
      // The copying capture takes the whole DataFault, not the loop's reference. That matters
      // because the function runs after the vector from DataFaults() is gone.
      cases.push_back({std::string(fault.name) + (ranked ? "_ranked" : ""),
                       [=] { return PatchedData(fault.patch, compression); },
                       kNotValid + fault.message});
    }
  }
  return cases;
}

// The message is taken by value, so the case keeps its placeholders. The size is that of the
// patched file, which is why it can't be written into the case itself.
std::string Expected(std::string message, const std::string& path, std::uint64_t size) {
  for (std::size_t at; (at = message.find('@')) != std::string::npos;) message.replace(at, 1, path);
  for (std::size_t at; (at = message.find('#')) != std::string::npos;) {
    message.replace(at, 1, std::to_string(size));
  }
  return message;
}

// Only Error is turned into text; another exception leaves the function and fails the test. The
// text for no error matches none of the expected messages, so a fault that goes unnoticed fails
// its case too.
std::string MessageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const Error& error) {
    return error.what();
  }
  return "(no error)";
}

TEST(HostileFilesTest, UopFaultsFailWithTheirMessages) {
  for (const HostileCase& c : UopCases()) {
    TempDir dir;
    // Built once and kept, because both the file on disk and the size in the message must come
    // from the same bytes.
    const UopFile file = c.uop();
    testing::WriteFile(dir.File(kUop), file.bytes);
    const std::string expected = Expected(c.message, dir.File(kUop), file.bytes.size());
    const std::string message = MessageOf([&] {
      const GumpArt art = GumpArt::OpenFolder(dir.path().string());
      // For a case marked fails_to_open, returning here yields "(no error)" if opening raised
      // nothing, so a fault found only on reading doesn't pass.
      if (c.fails_to_open) return;
      art.ReadGump(5);
    });
    // Messages that end in a count the test does not work out are matched up to it.
    EXPECT_EQ(message.substr(0, expected.size()), expected) << c.name;
    // The trailing space marks an open-ended message, such as "outside its list of ". Any other
    // must match to its end, or extra text after it would go unseen.
    if (!expected.ends_with(' ')) {
      EXPECT_EQ(message, expected) << c.name;
    }
  }
}

// An index entry takes 12 bytes, so gump 5's starts at 60, with the art offset at 0, the height at
// 8 and the width at 10. The size lives in the index, so the art data is only table and runs: 12 +
// 32 = 44 bytes.
TEST(HostileFilesTest, MulFaultsFailWithTheirMessages) {
  struct MulCase {
    const char* name;
    std::function<void(testing::MulFiles&)> patch;
    std::string message;
  };
  // A width of 1 allows 12 + 3 * 4 = 24 bytes, fewer than the 44 present. A width of 3 allows 48,
  // so that case gets past the length check and fails on its runs instead.
  const MulCase cases[] = {
      {"entry_outside", [](testing::MulFiles& f) { Put32(f.idx, 5 * 12, 40); },
       kNotValid + "gump 5 (44 bytes at offset 40) lies outside the file of 44 bytes"},
      {"over_the_image_limit",
       [](testing::MulFiles& f) {
         Put16(f.idx, 5 * 12 + 8, 65535);
         Put16(f.idx, 5 * 12 + 10, 65535);
       },
       kNotValid + "gump 5 is 65535 x 65535 pixels, more than the 268435456 an image may have"},
      {"zero_height", [](testing::MulFiles& f) { Put16(f.idx, 5 * 12 + 8, 0); },
       kNotValid + "gump 5 claims a size of 4 x 0 pixels"},
      {"longer_than_its_size_can_use", [](testing::MulFiles& f) { Put16(f.idx, 5 * 12 + 10, 1); },
       kNotValid + "gump 5 has 44 bytes, more than a gump of 1 x 3 pixels can use"},
      {"runs_past_the_width", [](testing::MulFiles& f) { Put16(f.idx, 5 * 12 + 10, 3); },
       kNotValid + "gump 5 has runs in row 0 that do not add up to its width of 3"},
  };
  for (const MulCase& c : cases) {
    TempDir dir;
    // Built anew for each case, since patch changes the files in place.
    testing::MulFiles files = testing::BuildMul({{5, SampleGump()}});
    c.patch(files);
    testing::WriteFile(dir.File("gumpidx.mul"), files.idx);
    testing::WriteFile(dir.File("gumpart.mul"), files.art);
    EXPECT_EQ(MessageOf([&] { GumpArt::OpenFolder(dir.path().string()).ReadGump(5); }),
              Expected(c.message, dir.File("gumpart.mul"), files.art.size()))
        << c.name;
  }
}

TEST(HostileFilesTest, FoldersWithoutGumpArtFailWithTheirMessages) {
  TempDir dir;
  // Half of the MUL pair: an index without gumpart.mul must count as no gump art.
  testing::WriteFile(dir.File("gumpidx.mul"), Bytes(12));
  const std::string folder = dir.path().string();
  EXPECT_EQ(MessageOf([&] { GumpArt::OpenFolder(folder); }),
            "The folder \"" + folder +
                "\" holds no gump art: neither gumpartLegacyMUL.uop nor gumpidx.mul with "
                "gumpart.mul");
  EXPECT_EQ(MessageOf([&] { GumpArt::OpenFolder(dir.File("none")); }),
            "Cannot open folder \"" + dir.File("none") + "\". No such file or directory");
}

// A FIFO, a device or a dangling link named like a client file is no gump art,
// and the message names it.
TEST(HostileFilesTest, FilesThatAreNotRegularAreNamedWhenNoGumpArtIsFound) {
#ifdef _WIN32
  GTEST_SKIP() << "FIFOs, devices and symbolic links are POSIX files";
#else
  struct Case {
    const char* name;
    std::function<void(const TempDir&)> make;
    // The end of the message, after the semicolon, with the files that were passed over.
    std::string names;
  };
  // Supplies the ordinary half of the pair, so that the other half alone keeps the folder from
  // opening.
  const auto regular = [](const TempDir& dir, const char* name) {
    testing::WriteFile(dir.File(name), Bytes(12));
  };
  const Case cases[] = {
      {"fifo",
       [&](const TempDir& dir) {
         // A blocking open of a FIFO for reading waits for a writer, and there is none here, so
         // the file's type has to be found without such an open.
         regular(dir, "gumpidx.mul");
         ::mkfifo(dir.File("gumpart.mul").c_str(), 0600);
       },
       "gumpart.mul is not a regular file"},
      {"device",
       [&](const TempDir& dir) {
         // The different capitals check that the message gives the name as it is spelled in the
         // folder.
         std::filesystem::create_symlink("/dev/null", dir.File("GumpIdx.mul"));
         regular(dir, "gumpart.mul");
       },
       "GumpIdx.mul is not a regular file"},
      {"dangling_links",
       [&](const TempDir& dir) {
         // Nothing creates "gone", so both links lead nowhere. Two names also bring out the plural
         // wording.
         std::filesystem::create_symlink(dir.File("gone"), dir.File("gumpartLegacyMUL.uop"));
         std::filesystem::create_symlink(dir.File("gone"), dir.File("gumpidx.mul"));
         regular(dir, "gumpart.mul");
       },
       "gumpartLegacyMUL.uop and gumpidx.mul are not regular files"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    c.make(dir);
    const std::string folder = dir.path().string();
    EXPECT_EQ(MessageOf([&] { GumpArt::OpenFolder(folder); }),
              "The folder \"" + folder +
                  "\" holds no gump art: neither gumpartLegacyMUL.uop nor gumpidx.mul with "
                  "gumpart.mul; " +
                  c.names)
        << c.name;
  }
#endif
}

}  // namespace
}  // namespace tarvelin
