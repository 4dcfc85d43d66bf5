// SPDX-License-Identifier: MIT
// Seed inputs for the second-half fuzz target: zlib streams of mostly literals
// in several blocks, with repeats reaching back before the middle, so that
// mutations start at the places where the second half is looked for.
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <random>
#include <vector>

#include "fuzz_seeds.h"
#include "support/temp_dir.h"

namespace tarvelin::testing {
namespace {

std::vector<std::uint8_t> Seed(std::size_t raw_size, int alphabet, int piece_size) {
  std::mt19937 random(static_cast<std::uint32_t>(raw_size));
  std::vector<std::uint8_t> data(raw_size);
  for (std::uint8_t& byte : data) byte = static_cast<std::uint8_t>(random() % alphabet);
  for (std::size_t at = 9000; at + 20 < raw_size; at += 700) {
    std::copy_n(data.begin() + (at - 9000), 20, data.begin() + at);
  }
  uLongf size = compressBound(static_cast<uLong>(raw_size));
  std::vector<std::uint8_t> seed(5 + size);
  compress2(seed.data() + 5, &size, data.data(), static_cast<uLong>(raw_size), 6);
  seed.resize(5 + size);
  seed[0] = static_cast<std::uint8_t>(raw_size >> 16);
  seed[1] = static_cast<std::uint8_t>(raw_size >> 8);
  seed[2] = static_cast<std::uint8_t>(raw_size);
  seed[3] = static_cast<std::uint8_t>((piece_size - 1) >> 8);
  seed[4] = static_cast<std::uint8_t>(piece_size - 1);
  return seed;
}

}  // namespace

void WriteSecondHalfSeeds(const std::filesystem::path& folder) {
  const std::filesystem::path target = folder / "png_second_half_fuzz";
  std::filesystem::create_directories(target);
  const struct {
    const char* name;
    std::size_t raw_size;
    int alphabet;
    int piece_size;
  } kSeeds[] = {
      {"literals_one_piece", 200000, 81, 65536},
      {"literals_small_pieces", 150000, 40, 8192},
      {"few_values", 250000, 6, 30000},
  };
  for (const auto& s : kSeeds) {
    WriteFile((target / s.name).string(), Seed(s.raw_size, s.alphabet, s.piece_size));
  }
}

}  // namespace tarvelin::testing
