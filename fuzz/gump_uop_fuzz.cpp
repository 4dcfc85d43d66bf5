// SPDX-License-Identifier: MIT
// Arbitrary bytes as gumpartLegacyMUL.uop: opening and reading the first gumps
// may fail with an Error, but must never crash, hang or allocate without bound.
#include <cstdint>

#include "base/error.h"
#include "gumps/decode/gump_art.h"
#include "memory_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const tarvelin::fuzzing::MemoryFile file(data, size);
  if (!file.ok()) return 0;
  try {
    const tarvelin::GumpArt art = tarvelin::GumpArt::OpenUop(file.path());
    for (std::int32_t id = 0; id < 8; ++id) {
      try {
        art.ReadGump(id);
      } catch (const tarvelin::Error&) {
      }
    }
  } catch (const tarvelin::Error&) {
  }
  return 0;
}
