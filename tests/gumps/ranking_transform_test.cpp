// SPDX-License-Identifier: MIT
#include "gumps/ranking_transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/error.h"
#include "gumps/beside_thread.h"
#include "gumps/move_to_front.h"
#include "support/client_writer.h"

namespace tarvelin {
namespace {

using testing::Bytes;

const std::string kPath = "art.uop";

Bytes Undo(Bytes coded) { return UndoRankingTransform(std::move(coded), {kPath, 9}); }

// Every way of moving the lists' bytes that this processor runs.
std::vector<ListMoves> Ways() { return ListMovesHere(); }

std::string WayName(ListMoves moves) {
  switch (moves) {
    case ListMoves::kInWords:
      return "in words";
    case ListMoves::kByShuffles:
      return "by shuffles";
    case ListMoves::kByPermutes:
      return "by permutes";
  }
  return "";
}

// The move-to-front coding of bytes, done the long way.
Bytes MoveToFront(const Bytes& bytes) {
  std::vector<std::uint8_t> list(256);
  for (int i = 0; i < 256; ++i) list[i] = static_cast<std::uint8_t>(i);
  Bytes out;
  for (const std::uint8_t b : bytes) {
    const auto at = std::find(list.begin(), list.end(), b);
    out.push_back(static_cast<std::uint8_t>(at - list.begin()));
    list.erase(at);
    list.insert(list.begin(), b);
  }
  return out;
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
  const Bytes mtf = MoveToFront(ranking);
  coded.insert(coded.end(), mtf.begin(), mtf.end());
  EXPECT_EQ(coded, testing::RankingTransform(Bytes{1, 2, 1, 2}));
  EXPECT_EQ(Undo(coded), (Bytes{1, 2, 1, 2}));
}

TEST(RankingTransformTest, RoundTripsThroughTheTestEncoder) {
  std::mt19937 random(3);
  Bytes every_value(512);
  for (std::size_t i = 0; i < every_value.size(); ++i)
    every_value[i] = static_cast<std::uint8_t>(i * 7);
  Bytes noise(5000);
  for (std::uint8_t& b : noise) b = static_cast<std::uint8_t>(random() % 256);
  Bytes skewed(5000);
  for (std::uint8_t& b : skewed) b = static_cast<std::uint8_t>(random() % 5 == 0 ? random() : 0);
  // Blocks ordered by counts that differ in each of their three bytes, and
  // equal counts of a smaller and a larger value.
  Bytes large_counts;
  for (const auto& [value, count] :
       {std::pair{5, 0x10001}, {3, 0x10001}, {200, 0x10100}, {7, 0x100}, {9, 0xFF}, {8, 0xFF}}) {
    large_counts.insert(large_counts.end(), count, static_cast<std::uint8_t>(value));
  }
  std::shuffle(large_counts.begin(), large_counts.end(), random);
  for (const Bytes& data :
       {Bytes{}, Bytes{42}, Bytes(300, 7), every_value, noise, skewed, large_counts}) {
    EXPECT_EQ(Undo(testing::RankingTransform(data)), data) << data.size();
  }
}

// The lists keep their first places in registers (16, 32 or 64 for
// move-to-front, 16, 48 or 64 for symbol ranking) and the rest in memory: data
// whose places and ranks fall on both sides of those edges, and on the values
// leaving the list, round trips the same every way.
TEST(RankingTransformTest, BothWaysOfMovingTheListsAgree) {
  std::mt19937 random(11);
  Bytes cycles(6000);
  for (std::size_t i = 0; i < cycles.size(); ++i) {
    const unsigned span = i < 3000 ? 20 : 60;
    cycles[i] = static_cast<std::uint8_t>(i % span * 3 + (random() % 4 == 0));
  }
  Bytes wide_cycles(6000);
  for (std::size_t i = 0; i < wide_cycles.size(); ++i) {
    wide_cycles[i] = static_cast<std::uint8_t>(i % 70 * 3 + (random() % 4 == 0));
  }
  Bytes every_place(4096);
  for (std::uint8_t& b : every_place) b = static_cast<std::uint8_t>(random());
  Bytes fading(3000);
  for (std::size_t i = 0; i < fading.size(); ++i) {
    fading[i] = static_cast<std::uint8_t>(random() % (1 + (fading.size() - i) / 12));
  }
  for (const ListMoves moves : Ways()) {
    for (const Bytes& data : {cycles, wide_cycles, every_place, fading}) {
      EXPECT_EQ(UndoRankingTransform(testing::RankingTransform(data), {kPath, 9}, moves), data)
          << WayName(moves) << ", " << data.size() << " bytes";
    }
  }
}

// The permutes undo several moves at once where their places lie within the
// first 64 and one at a time otherwise: streams of every length around those
// batches, with far places falling anywhere in them, undo to the values every
// way.
TEST(RankingTransformTest, MoveToFrontUndoesEveryWayAtEveryLength) {
  std::mt19937 random(17);
  for (const unsigned far_one_in : {0u, 3u, 11u}) {
    for (const std::size_t length : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 63, 64, 65, 1001}) {
      Bytes values(length);
      for (std::uint8_t& value : values) {
        const bool far = far_one_in > 0 && random() % far_one_in == 0;
        value = static_cast<std::uint8_t>(far ? random() : random() % 12);
      }
      const Bytes coded = MoveToFront(values);
      for (const ListMoves moves : Ways()) {
        Bytes undone = coded;
        UndoMoveToFront(undone, moves);
        EXPECT_EQ(undone, values) << WayName(moves) << ", " << length << " bytes, far 1 in "
                                  << far_one_in;
      }
    }
  }
}

// A long move-to-front stream is undone in parts, all but the first on
// threads beside and then made to follow the list the parts before leave:
// streams around the length from which that happens, with places all over the
// list, undo with one and two threads beside as on one thread, every way, and
// fail as on one thread.
TEST(RankingTransformTest, ThreadsBesideUndoAsOneThreadWould) {
  std::mt19937 random(23);
  BesideThread first;
  BesideThread second;
  ASSERT_TRUE(first.TryAcquire());
  ASSERT_TRUE(second.TryAcquire());
  const std::array<BesideThread*, 2> beside{&first, &second};
  for (const std::size_t length : {15359, 15360, 15361, 39001}) {
    Bytes cycles(length);
    for (std::size_t i = 0; i < length; ++i) {
      cycles[i] = static_cast<std::uint8_t>(i % (i < length / 2 ? 20 : 90) * 3 + random() % 2);
    }
    Bytes every_place(length);
    for (std::uint8_t& b : every_place) b = static_cast<std::uint8_t>(random());
    for (const Bytes& data : {cycles, every_place}) {
      const Bytes coded = testing::RankingTransform(data);
      for (const ListMoves moves : Ways()) {
        for (const std::size_t threads : {1, 2}) {
          EXPECT_EQ(UndoRankingTransform(Bytes(coded), {kPath, 9}, moves, nullptr,
                                         std::span(beside).first(threads)),
                    data)
              << WayName(moves) << ", " << length << " bytes, " << threads << " beside";
          // A length word that the counts do not add up to fails as the
          // parts beside still run; they end before the stream is freed.
          Bytes wrong_length = coded;
          wrong_length[0] ^= 1;
          EXPECT_THROW((UndoRankingTransform(std::move(wrong_length), {kPath, 9}, moves, nullptr,
                                             std::span(beside).first(threads))),
                       Error);
        }
      }
    }
  }
  first.Release();
  second.Release();
}

// 1 2 1 2 with the rank after the first 1 (one value comes between) replaced:
// a rank within the register places, past the first sixteen, past the first
// 48 or 64, or as large as a byte, outside the list of two values, fails the
// same every way.
TEST(RankingTransformTest, RanksOutsideTheListFailEitherWay) {
  for (const unsigned rank : {2u, 3u, 20u, 47u, 48u, 60u, 63u, 64u, 255u}) {
    Bytes ranking = testing::RankingStream(Bytes{1, 2, 1, 2});
    ranking[1024 + 1] = static_cast<std::uint8_t>(rank);
    for (const ListMoves moves : Ways()) {
      try {
        UndoRankingTransform(testing::CodedRanking(4, ranking), {kPath, 9}, moves);
        ADD_FAILURE() << WayName(moves) << ", rank " << rank << ": no error";
      } catch (const Error& error) {
        EXPECT_EQ(std::string(error.what()),
                  GumpError({kPath, 9}, "has a ranking transform rank " + std::to_string(rank) +
                                            " outside its list of 2 values")
                      .what())
            << WayName(moves);
      }
    }
  }
}

}  // namespace
}  // namespace tarvelin
