// SPDX-License-Identifier: MIT
#include "gumps/ranking_transform.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "support/client_writer.h"

namespace tarvelin {
namespace {

using testing::Bytes;

const std::string kPath = "art.uop";

Bytes Undo(Bytes coded) { return UndoRankingTransform(std::move(coded), {kPath, 9}); }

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
  for (const Bytes& data : {Bytes{}, Bytes{42}, Bytes(300, 7), every_value, noise, skewed}) {
    EXPECT_EQ(Undo(testing::RankingTransform(data)), data) << data.size();
  }
}

}  // namespace
}  // namespace tarvelin
