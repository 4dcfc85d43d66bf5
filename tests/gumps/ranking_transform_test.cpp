// SPDX-License-Identifier: MIT
// The reference undo of the ranking transform, and the fast undo held to it:
// the same bytes, or nothing where the reference raises.
#include "gumps/decode/ranking_transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "base/error.h"
#include "gumps/fast/ranking_transform_fast.h"
#include "support/client_writer.h"

namespace tarvelin {
namespace {

using testing::Bytes;

const std::string kPath = "art.uop";

// Whether this processor runs the fast undo at all; where it does not, the
// fast entry gives nothing for every input.
bool FastUndoRuns() { return UndoRankingTransformFast(testing::RankingTransform({})).has_value(); }

// What the reference gives: the bytes, or its message.
struct Outcome {
  Bytes bytes;
  std::string error;
};

Outcome Reference(const Bytes& coded) {
  try {
    return {UndoRankingTransform(coded, {kPath, 9}), {}};
  } catch (const Error& error) {
    return {{}, error.what()};
  }
}

// Checks that the reference and the fast undo undo coded to data.
void ExpectUndoneTo(const Bytes& coded, const Bytes& data, const std::string& what) {
  EXPECT_EQ(UndoRankingTransform(coded, {kPath, 9}), data) << what;
  if (!FastUndoRuns()) return;
  const std::optional<Bytes> fast = UndoRankingTransformFast(coded);
  ASSERT_TRUE(fast.has_value()) << what;
  EXPECT_EQ(*fast, data) << what;
}

// 1 2 1 2 worked by hand: counts C[1] = C[2] = 2; the block of 1 (first of the
// equal counts) holds its start position 0 and rank 1 (2 comes between), the
// block of 2 its start position 1 and rank 1.
TEST(RankingTransformTest, DecodesAStreamWorkedByHand) {
  Bytes ranking(1024);
  testing::Put32(ranking, 4 * 1, 2);
  testing::Put32(ranking, 4 * 2, 2);
  ranking.insert(ranking.end(), {0, 1, 1, 1});
  Bytes coded(4);
  testing::Put32(coded, 0, 4 ^ 0x8E2C9A3D);
  const Bytes mtf = testing::MoveToFront(ranking);
  coded.insert(coded.end(), mtf.begin(), mtf.end());
  EXPECT_EQ(coded, testing::RankingTransform(Bytes{1, 2, 1, 2}));
  ExpectUndoneTo(coded, Bytes{1, 2, 1, 2}, "1 2 1 2");
}

// The fast undo keeps the first 64 places of its lists in a register (and
// undoes four near move-to-front places at once) and the rest in memory: data
// whose places and ranks fall on both sides of those edges, at lengths around
// the batches, and counts that order the blocks by each of their bytes, with
// ties, round trip both ways.
TEST(RankingTransformTest, RoundTripsThroughTheTestEncoderBothWays) {
  std::mt19937 random(3);
  std::vector<Bytes> cases = {Bytes{}, Bytes{42}, Bytes(300, 7)};
  Bytes every_value(512);
  for (std::size_t i = 0; i < every_value.size(); ++i) {
    every_value[i] = static_cast<std::uint8_t>(i * 7);
  }
  cases.push_back(every_value);
  Bytes skewed(5000);
  for (std::uint8_t& b : skewed) b = static_cast<std::uint8_t>(random() % 5 == 0 ? random() : 0);
  cases.push_back(skewed);
  Bytes cycles(6000);
  for (std::size_t i = 0; i < cycles.size(); ++i) {
    const unsigned span = i < 3000 ? 20 : 60;
    cycles[i] = static_cast<std::uint8_t>(i % span * 3 + (random() % 4 == 0));
  }
  cases.push_back(cycles);
  Bytes wide_cycles(6000);
  for (std::size_t i = 0; i < wide_cycles.size(); ++i) {
    wide_cycles[i] = static_cast<std::uint8_t>(i % 70 * 3 + (random() % 4 == 0));
  }
  cases.push_back(wide_cycles);
  Bytes fading(3000);
  for (std::size_t i = 0; i < fading.size(); ++i) {
    fading[i] = static_cast<std::uint8_t>(random() % (1 + (fading.size() - i) / 12));
  }
  cases.push_back(fading);
  for (const unsigned far_one_in : {0u, 3u, 11u}) {
    for (const std::size_t length : {1, 2, 3, 4, 5, 6, 7, 8, 9, 63, 64, 65, 1001, 4096}) {
      Bytes values(length);
      for (std::uint8_t& value : values) {
        const bool far = far_one_in > 0 && random() % far_one_in == 0;
        value = static_cast<std::uint8_t>(far ? random() : random() % 12);
      }
      cases.push_back(values);
    }
  }
  Bytes large_counts;
  for (const auto& [value, count] :
       {std::pair{5, 0x10001}, {3, 0x10001}, {200, 0x10100}, {7, 0x100}, {9, 0xFF}, {8, 0xFF}}) {
    large_counts.insert(large_counts.end(), count, static_cast<std::uint8_t>(value));
  }
  std::shuffle(large_counts.begin(), large_counts.end(), random);
  cases.push_back(large_counts);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    ExpectUndoneTo(testing::RankingTransform(cases[i]), cases[i],
                   "case " + std::to_string(i) + ", " + std::to_string(cases[i].size()) + " bytes");
  }
}

// 1 2 1 2 with the rank after the first 1 (one value comes between) replaced:
// a rank within the register places, past the first sixteen, past the first
// 48 or 64, or as large as a byte, outside the list of two values. The
// reference says so; the fast undo gives nothing.
TEST(RankingTransformTest, RanksOutsideTheListFail) {
  for (const unsigned rank : {2u, 3u, 20u, 47u, 48u, 60u, 63u, 64u, 255u}) {
    Bytes ranking = testing::RankingStream(Bytes{1, 2, 1, 2});
    ranking[1024 + 1] = static_cast<std::uint8_t>(rank);
    const Bytes coded = testing::CodedRanking(4, ranking);
    EXPECT_EQ(Reference(coded).error,
              GumpError({kPath, 9}, "has a ranking transform rank " + std::to_string(rank) +
                                        " outside its list of 2 values")
                  .what());
    EXPECT_FALSE(UndoRankingTransformFast(coded)) << rank;
  }
}

// Damaged streams, bytes changed anywhere (the length word, the counts, the
// start positions, the ranks): the fast undo gives what the reference gives or
// nothing, and nothing wherever the reference raises.
TEST(RankingTransformTest, DamagedStreamsGiveTheReferenceResultOrNothing) {
  std::mt19937 random(29);
  Bytes data(2000);
  for (std::size_t i = 0; i < data.size(); ++i) {
    data[i] = static_cast<std::uint8_t>(i % 40 * 5 + random() % 3);
  }
  const Bytes coded = testing::RankingTransform(data);
  int raised = 0;
  for (int trial = 0; trial < 400; ++trial) {
    Bytes damaged = coded;
    const std::size_t at = trial % 2 == 0 ? random() % damaged.size()
                                          : random() % std::min<std::size_t>(1100, damaged.size());
    damaged[at] = static_cast<std::uint8_t>(random());
    const Outcome reference = Reference(damaged);
    raised += !reference.error.empty();
    const std::optional<Bytes> fast = UndoRankingTransformFast(damaged);
    if (!fast) continue;
    EXPECT_TRUE(reference.error.empty()) << "byte " << at << ": " << reference.error;
    EXPECT_EQ(*fast, reference.bytes) << "byte " << at;
  }
  EXPECT_GT(raised, 100);
}

}  // namespace
}  // namespace tarvelin
