// SPDX-License-Identifier: MIT
// Seed inputs for the gump fuzz targets: valid containers of a few gumps in each
// compression, so that mutations reach the row and transform decoders and not
// only the headers.
#include "fuzz_seeds.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>

#include "support/client_writer.h"
#include "support/temp_dir.h"

namespace tarvelin::testing {
namespace {

std::map<std::int32_t, GumpWords> SeedGumps() {
  return {
      {0, Words(3, 2, {0x0000, 0x4210, 0x4210, 0x7C00, 0x7C00, 0x0000})},
      {1, Words(0, 0, {})},
      {3, Words(1, 4, {0x0001, 0x0002, 0x0003, 0x0000})},
  };
}

}  // namespace

void WriteGumpSeeds(const std::filesystem::path& folder) {
  const std::filesystem::path uop = folder / "gump_uop_fuzz";
  const std::filesystem::path mul = folder / "gump_mul_fuzz";
  const std::filesystem::path transform = folder / "gump_transform_fuzz";
  for (const auto& path : {uop, mul, transform}) std::filesystem::create_directories(path);
  const struct {
    const char* name;
    GumpCompression compression;
  } kinds[] = {{"stored", GumpCompression::kStored},
               {"zlib", GumpCompression::kZlib},
               {"ranked", GumpCompression::kZlibRanked}};
  for (const auto& kind : kinds) {
    std::vector<UopEntry> entries;
    for (const auto& [id, gump] : SeedGumps()) {
      entries.push_back(UopGumpEntry(id, gump, kind.compression));
    }
    WriteFile((uop / kind.name).string(), BuildUop(entries, {.entries_per_block = 2}).bytes);
  }
  const MulFiles files = BuildMul(SeedGumps());
  // The index's length first (GCC 12 warns, wrongly, of inserting after a
  // two-byte vector made from a list).
  Bytes joined(2 + files.idx.size());
  joined[0] = static_cast<std::uint8_t>(files.idx.size());
  joined[1] = static_cast<std::uint8_t>(files.idx.size() >> 8);
  std::copy(files.idx.begin(), files.idx.end(), joined.begin() + 2);
  joined.insert(joined.end(), files.art.begin(), files.art.end());
  WriteFile((mul / "three_gumps").string(), joined);
  for (const auto& [id, gump] : SeedGumps()) {
    WriteFile((transform / ("gump" + std::to_string(id))).string(),
              RankingTransform(UopGumpData(gump)));
  }
  // Every byte value, so that places and ranks reach past the lists' first 48.
  Bytes every_value(600);
  for (std::size_t i = 0; i < every_value.size(); ++i) {
    every_value[i] = static_cast<std::uint8_t>(i * 7);
  }
  WriteFile((transform / "every_value").string(), RankingTransform(every_value));
  // Long enough that a second thread undoes part of its move-to-front stream.
  Bytes long_cycles(17000);
  for (std::size_t i = 0; i < long_cycles.size(); ++i) {
    long_cycles[i] = static_cast<std::uint8_t>(i % (i < 9000 ? 20 : 90) * 3);
  }
  WriteFile((transform / "long_cycles").string(), RankingTransform(long_cycles));
}

}  // namespace tarvelin::testing
