// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the BMP decoder: it may refuse them with an Error,
// but must never crash, hang or read outside the input; and on run-length
// encoded data the fast decoder, every way this processor runs, must give the
// plain one's image.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>

#include "base/error.h"
#include "files/bmp/bmp_header.h"
#include "files/bmp/bmp_palette.h"
#include "files/bmp/bmp_reader.h"
#include "files/bmp/bmp_rle.h"
#include "files/bmp/fast/bmp_rle_fast.h"
#include "files/byte_source.h"
#include "fuzz_limits.h"

namespace {

using namespace tarvelin;

bool IsRle(const BmpHeader& header) {
  return (header.encoding == BmpEncoding::kRle8 && header.bit_count == 8) ||
         (header.encoding == BmpEncoding::kRle4 && header.bit_count == 4);
}

void ExpectFastAgrees(std::span<const std::uint8_t> file) {
  BmpHeader header;
  BmpPalette palette;
  try {
    header = ParseBmpHeader(file);
    if (!IsRle(header)) return;
    palette = ReadBmpPalette(file, header);
  } catch (const Error&) {
    return;
  }
  const std::int64_t height = header.height < 0 ? -header.height : header.height;
  if (header.width <= 0 || height == 0 || header.width > kFuzzMaxPixels / height) return;
  const int w = static_cast<int>(header.width);
  const int h = static_cast<int>(height);
  MemoryByteSource source(file);
  const TBitmap32 plain = DecodeBmpRle(source, header, palette, w, h);
  for (const RleExpandWay way : RleExpandWaysHere()) {
    const std::optional<TBitmap32> fast = DecodeBmpRleFast(source, header, palette, w, h, way);
    if (!fast || !std::equal(plain.Bits(), plain.Bits() + plain.PixelCount(), fast->Bits())) {
      std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> file(data, size);
  try {
    DecodeBmp(file, kFuzzMaxPixels);
  } catch (const Error&) {
  }
  ExpectFastAgrees(file);
  return 0;
}
