// SPDX-License-Identifier: MIT
// Standard 16-bit rows are converted in one of several ways, chosen by the
// processor; the image tests reach only the fastest one this processor has, so
// each is held here to the widening of each channel by its own bits.
#include "files/bmp/bmp_rgb16.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace tarvelin {
namespace {

constexpr TColor32 kUntouched = 0x5A5A5A5A;
constexpr int kGuard = 32;

std::string Name(Rgb16Way way) { return way == Rgb16Way::kSse2 ? "SSE2" : "AVX2"; }

TColor32 Widened(std::uint32_t v, int green_bits) {
  const auto widen = [](std::uint32_t channel, int bits) {
    return bits == 5 ? (channel << 3 | channel >> 2) : (channel << 2 | channel >> 4);
  };
  const std::uint32_t red = widen(v >> (5 + green_bits) & 31, 5);
  const std::uint32_t green = widen(v >> 5 & ((1u << green_bits) - 1), green_bits);
  return kOpaqueBlack | red << 16 | green << 8 | widen(v & 31, 5);
}

// Rows of every length around the steps of eight and sixteen, at targets off
// the 16-byte alignment that streaming stores need, with both kinds of stores.
TEST(Rgb16Rows, EveryWayWidensEachChannelByItsOwnBits) {
  std::mt19937 random(16);
  std::vector<std::uint8_t> source(2 * 700);
  for (std::uint8_t& byte : source) byte = static_cast<std::uint8_t>(random());
  alignas(64) static TColor32 image[700 + 4 + kGuard];
  for (const Rgb16Way way : Rgb16WaysHere()) {
    for (const int green_bits : {5, 6}) {
      for (const int count : {0, 1, 7, 8, 15, 16, 17, 31, 33, 63, 64, 65, 700}) {
        for (const int offset : {0, 1, 3}) {
          for (const bool streaming : {false, true}) {
            SCOPED_TRACE(Name(way) + ", " + std::to_string(green_bits) + " green bits, " +
                         std::to_string(count) + " pixels at +" + std::to_string(offset) +
                         (streaming ? ", streamed" : ""));
            std::fill(std::begin(image), std::end(image), kUntouched);
            TColor32* const target = image + offset;
            if (streaming) {
              ConvertRgb16Row<StreamingStores>(source.data(), count, target, green_bits, way);
              FinishStreamingStores();
            } else {
              ConvertRgb16Row<OrdinaryStores>(source.data(), count, target, green_bits, way);
            }
            std::vector<TColor32> expected(offset, kUntouched);
            for (int x = 0; x < count; ++x) {
              expected.push_back(Widened(source[2 * x] | source[2 * x + 1] << 8, green_bits));
            }
            expected.resize(offset + count + kGuard, kUntouched);
            EXPECT_EQ(std::vector<TColor32>(image, image + offset + count + kGuard), expected);
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace tarvelin
