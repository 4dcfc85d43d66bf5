// SPDX-License-Identifier: MIT
// The client container the gump benchmarks read: one 260 x 237 body among
// 60,000 compression-3 entries in blocks of 1000, each block's table followed
// by its entries' data, as in a client's own file.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "gumps/decode/gump_words.h"
#include "support/client_writer.h"
#include "support/temp_dir.h"

namespace tarvelin::bench {

constexpr int kContainerEntries = 60000;
constexpr std::int32_t kBodyId = 12;

// A harder body: a grey blob wider than a figure, on a transparent ground. Its
// shades change every band_width pixels, and one pixel in `dither` is a shade
// lighter (0: none), so its runs are shorter than drawn art's.
GumpWords BodyGump(int band_width, int dither);

// A body as the client's are drawn: a figure shaded in greys as if lit from
// the upper left, darker at its outline, on a transparent ground; no dither.
GumpWords ShadedFigure();

// The container in a folder of its own, and the body as a PNG.
struct Container {
  testing::TempDir dir;
  std::string path;
  testing::Bytes png;
};

// The body as gump kBodyId and small entries for the other ids, each stored in
// at least entry_bytes bytes (a client's gumps take some 1,900 each); only the
// body is ever read.
std::shared_ptr<Container> MakeContainer(const GumpWords& body, std::size_t entry_bytes = 0);

// The reference for opening a container: the same reads of its block chain
// into memory, nothing made of them; the number of table bytes read.
std::size_t ReadBlockTables(const std::string& path);

}  // namespace tarvelin::bench
