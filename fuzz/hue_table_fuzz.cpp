// SPDX-License-Identifier: MIT
// The hue file reader on arbitrary bytes, then lookups all over the table.
#include <cstdint>

#include "base/error.h"
#include "colour/hue_table.h"
#include "memory_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tarvelin::HueTable table;
  {
    const tarvelin::fuzzing::MemoryFile file(data, size);
    if (!file.ok()) return 0;
    try {
      table.LoadHues(file.path());
    } catch (const tarvelin::Error&) {
    }
  }
  unsigned sum = 0;
  for (std::int32_t n : {-1, 0, 1, 8, 9, table.HueCount(), table.HueCount() + 1, INT32_MAX}) {
    for (std::int32_t i : {-1, 0, 31, 32, INT32_MAX}) sum += table.HueColor(n, i);
  }
  return static_cast<int>(sum & 0);
}
