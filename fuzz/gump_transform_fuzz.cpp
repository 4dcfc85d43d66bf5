// SPDX-License-Identifier: MIT
// Arbitrary bytes as inflated compression-3 gump data: undoing the ranking
// transform may fail with an Error, but must never crash or read outside.
#include <cstdint>
#include <string>
#include <vector>

#include "base/error.h"
#include "gumps/ranking_transform.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path = "fuzz.uop";
  try {
    tarvelin::UndoRankingTransform(std::vector<std::uint8_t>(data, data + size), {path, 0});
  } catch (const tarvelin::Error&) {
  }
  return 0;
}
