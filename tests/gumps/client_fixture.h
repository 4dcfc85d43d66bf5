// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <string>
#include <vector>

#include "gumps/container/gump_location.h"
#include "support/client_writer.h"
#include "support/temp_dir.h"

namespace tarvelin::testing {

// Gump 5 of the tests: transparent, grey and coloured words, full white and a
// word with bit 15 set.
inline GumpWords SampleGump() {
  return Words(4, 3,
               {0x0000, 0x4210, 0x4210, 0x7C00,  //
                0x7FFF, 0x0000, 0x03E0, 0x03E0,  //
                0x8000, 0x0421, 0x0421, 0x0421});
}

inline std::vector<UopEntry> UopEntriesOf(const std::map<std::int32_t, GumpWords>& gumps,
                                          GumpCompression compression) {
  std::vector<UopEntry> entries;
  for (const auto& [id, gump] : gumps) entries.push_back(UopGumpEntry(id, gump, compression));
  return entries;
}

// Writes a UOP container of gumps into dir under name.
inline std::string WriteUop(const TempDir& dir, const std::map<std::int32_t, GumpWords>& gumps,
                            GumpCompression compression, const UopLayout& layout = {},
                            const std::string& name = "gumpartLegacyMUL.uop") {
  const std::string path = dir.File(name);
  WriteFile(path, BuildUop(UopEntriesOf(gumps, compression), layout).bytes);
  return path;
}

// Writes gumpidx.mul and gumpart.mul of gumps into dir under the given names.
inline void WriteMul(const TempDir& dir, const std::map<std::int32_t, GumpWords>& gumps,
                     const std::string& idx_name = "gumpidx.mul",
                     const std::string& art_name = "gumpart.mul") {
  const MulFiles files = BuildMul(gumps);
  WriteFile(dir.File(idx_name), files.idx);
  WriteFile(dir.File(art_name), files.art);
}

}  // namespace tarvelin::testing
