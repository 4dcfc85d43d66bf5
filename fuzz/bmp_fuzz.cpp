// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the BMP decoder: it may refuse them with an Error,
// but must never crash, hang or read outside the input.
#include <cstddef>
#include <cstdint>
#include <span>

#include "base/error.h"
#include "files/bmp/bmp_reader.h"
#include "fuzz_limits.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    tarvelin::DecodeBmp(std::span<const std::uint8_t>(data, size), tarvelin::kFuzzMaxPixels);
  } catch (const tarvelin::Error&) {
  }
  return 0;
}
