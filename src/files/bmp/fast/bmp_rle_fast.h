// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "files/bmp/bmp_header.h"
#include "files/bmp/bmp_palette.h"
#include "files/bmp/fast/bmp_rle_expand_way.h"
#include "files/byte_source.h"
#include "image/bitmap32.h"

namespace tarvelin {

// The RLE8 or RLE4 pixel data of file as a width x height image (both above 0),
// as DecodeBmpRle gives it: each row put together as the places where its
// colours start and expanded the way given, a large image's with streaming
// stores. Nothing when the file cannot be read; DecodeBmpRle then decides.
std::optional<TBitmap32> DecodeBmpRleFast(ByteSource& file, const BmpHeader& header,
                                          const BmpPalette& palette, int width, int height,
                                          RleExpandWay way = FastestRleExpandWay());

}  // namespace tarvelin
