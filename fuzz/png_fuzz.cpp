// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the PNG reader: it must fail with Error or decode,
// never crash, hang or read outside the input. Each input is tried as it is and
// again with every chunk's CRC made right, so that mutations reach past the CRC
// check into the header, the palette, the inflater and the filters.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/error.h"
#include "files/png/png_reader.h"
#include "fuzz_limits.h"

namespace {

constexpr std::size_t kSignatureSize = 8;

std::uint32_t ReadUint32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         std::uint32_t{p[3]};
}

std::vector<std::uint8_t> WithRightCrcs(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> file(data, data + size);
  std::size_t at = kSignatureSize;
  while (size >= at + 12) {
    const std::size_t length = ReadUint32(&file[at]);
    if (size - at - 12 < length) break;
    const std::uint32_t crc = static_cast<std::uint32_t>(crc32(0, &file[at + 4], length + 4));
    for (int i = 0; i < 4; ++i)
      file[at + 8 + length + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
    at += 12 + length;
  }
  return file;
}

void Decode(const std::uint8_t* data, std::size_t size) {
  try {
    tarvelin::DecodePng({data, size}, tarvelin::kFuzzMaxPixels);
  } catch (const tarvelin::Error&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Decode(data, size);
  const std::vector<std::uint8_t> fixed = WithRightCrcs(data, size);
  Decode(fixed.data(), fixed.size());
  return 0;
}
