// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "colour/colour32.h"
#include "files/bmp/bmp_palette.h"

namespace tarvelin {

// A row being put together from RLE8 runs, and the row done before it, which
// goes out to the image between the runs when the rows are buffered, so that
// writing it to memory overlaps with decoding.
struct Rle8Row {
  TColor32* line;
  std::int64_t x;  // where the next run starts
  std::int64_t width;
  const TColor32* stream_from;  // the row before
  TColor32* stream_target;      // its place in the image, or null when nothing streams
  std::int64_t streamed;        // how much of it has gone out
};

// Streams count pixels from a row buffer in the cache to their place in the
// image, with streaming stores.
void StreamBufferedPixels(const TColor32* from, std::int64_t count, TColor32* target);

// How the runs are stored: with SSE2, which every x86-64 processor has, or
// with AVX2: half as many stores, which are most of what a run costs.
enum class Rle8Stores { kSse2, kAvx2 };

// Every way this processor runs, kSse2 first.
std::vector<Rle8Stores> Rle8StoresHere();

// Puts the runs that the codes (pairs of count and palette index) start with,
// as long as the row holds each, and streams sixteen pixels of the row before
// after each. A short run's stores may go on past it, up to 32 pixels from its
// start, where the row has them. Returns the bytes of the codes it put; the
// code after them, if any, is for the caller. stores must be one of
// Rle8StoresHere().
std::size_t PutRle8Runs(std::span<const std::uint8_t> codes, const BmpPalette& palette,
                        Rle8Row& row, Rle8Stores stores);

// The same with the fastest stores this processor has.
std::size_t PutRle8Runs(std::span<const std::uint8_t> codes, const BmpPalette& palette,
                        Rle8Row& row);

}  // namespace tarvelin
