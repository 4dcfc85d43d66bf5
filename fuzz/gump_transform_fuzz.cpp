// SPDX-License-Identifier: MIT
// Arbitrary bytes as inflated compression-3 gump data: the reference undo of
// the ranking transform may fail with an Error, but must never crash or read
// outside, and the fast undo must give the same bytes or nothing, and nothing
// where the reference fails.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/error.h"
#include "gumps/decode/ranking_transform.h"
#include "gumps/fast/ranking_transform_fast.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path = "fuzz.uop";
  const std::span<const std::uint8_t> inflated(data, size);
  std::optional<std::vector<std::uint8_t>> reference;
  try {
    reference = tarvelin::UndoRankingTransform(inflated, {path, 0});
  } catch (const tarvelin::Error&) {
  }
  const std::optional<std::vector<std::uint8_t>> fast =
      tarvelin::UndoRankingTransformFast(inflated);
  if (fast && fast != reference) std::abort();
  return 0;
}
