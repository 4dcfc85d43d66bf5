// SPDX-License-Identifier: MIT
// Arbitrary bytes as gumpidx.mul and gumpart.mul: a 16-bit length, that many
// bytes of index, the rest art. Reading any gump may fail with an Error, but
// must never crash, hang or allocate without bound.
#include <cstdint>

#include "base/error.h"
#include "gumps/decode/gump_art.h"
#include "memory_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::size_t idx_size = std::min<std::size_t>(data[0] | data[1] << 8, size - 2);
  const tarvelin::fuzzing::MemoryFile idx(data + 2, idx_size);
  const tarvelin::fuzzing::MemoryFile art(data + 2 + idx_size, size - 2 - idx_size);
  if (!idx.ok() || !art.ok()) return 0;
  try {
    const tarvelin::GumpArt gumps = tarvelin::GumpArt::OpenMul(idx.path(), art.path());
    for (std::int32_t id = 0; id < static_cast<std::int32_t>(idx_size / 12) + 1; ++id) {
      try {
        gumps.ReadGump(id);
      } catch (const tarvelin::Error&) {
      }
    }
  } catch (const tarvelin::Error&) {
  }
  return 0;
}
