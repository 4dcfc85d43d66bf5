// SPDX-License-Identifier: MIT
#include "gump_container.h"

#include <fcntl.h>
#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "gumps/container/uop_hash.h"
#include "gumps/decode/gump_bitmap.h"

namespace tarvelin::bench {

namespace {

using testing::Bytes;

// How far (x, y) lies outside the segment from (ax, ay) to (bx, by) widened
// by radius: below 0 inside.
double Capsule(double x, double y, double ax, double ay, double bx, double by, double radius) {
  // Ends must differ, as in the calls from Figure: a segment of length 0 would divide by 0 here.
  const double dx = bx - ax;
  const double dy = by - ay;
  // The clamp makes a point past an end measure to that end. For (130, 10) and the head's segment
  // (130, 24) to (130, 34), t is -1.4, clamped to 0; the distance 14 less radius 15 gives -1, just
  // inside.
  const double t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return std::hypot(x - ax - t * dx, y - ay - t * dy) - radius;
}

// A standing figure as limbs, head and torso, both sides alike.
double Figure(double x, double y) {
  double d = std::min({Capsule(x, y, 130, 24, 130, 34, 15), Capsule(x, y, 130, 40, 130, 60, 8),
                       Capsule(x, y, 112, 70, 148, 70, 14), Capsule(x, y, 130, 75, 130, 130, 26)});
  // The limbs are given for one side only; measuring 260 - x as well mirrors them about x = 130,
  // and the minimum joins all shapes.
  for (const double side : {x, 260 - x}) {
    d = std::min({d, Capsule(side, y, 100, 72, 88, 120, 9), Capsule(side, y, 88, 120, 80, 165, 7),
                  Capsule(side, y, 118, 140, 114, 185, 13),
                  Capsule(side, y, 114, 185, 112, 228, 9)});
  }
  return d;
}

Bytes EncodePng(const TBitmap32& bitmap) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(bitmap.Width());
  image.height = static_cast<png_uint_32>(bitmap.Height());
  image.format = PNG_FORMAT_BGRA;
  png_alloc_size_t size = 0;
  // Without a buffer, libpng only stores the size needed; the second call writes the file and sets
  // size to the bytes used.
  png_image_write_to_memory(&image, nullptr, &size, 0, bitmap.Bits(), 0, nullptr);
  Bytes file(size);
  png_image_write_to_memory(&image, file.data(), &size, 0, bitmap.Bits(), 0, nullptr);
  file.resize(size);
  return file;
}

}  // namespace

GumpWords BodyGump(int band_width, int dither) {
  // The fixed seed gives the same picture on every run.
  std::mt19937 random(5);
  GumpWords gump{.width = 260, .height = 237, .words = {}};
  for (int y = 0; y < gump.height; ++y) {
    // Half the blob's width grows from 40 to 69 over 60 rows, then drops back, so row lengths
    // vary.
    const int half = 40 + (y % 60) / 2;
    for (int x = 0; x < gump.width; ++x) {
      if (x < 130 - half || x >= 130 + half) {
        gump.words.push_back(0);
        continue;
      }
      // Shades run from 6 to 26, within a channel's 5 bits and never 0, the transparent word. At
      // (100, 10) with bands of 4: 105 / 4 = 26, % 20 = 6, so grey 12, or 13 if dithered.
      const unsigned grey =
          6 + (x + y / 2) / band_width % 20 + (dither > 0 && random() % dither == 0);
      gump.words.push_back(static_cast<ColorWord15>(grey << 10 | grey << 5 | grey));
    }
  }
  return gump;
}

GumpWords ShadedFigure() {
  GumpWords gump{.width = 260, .height = 237, .words = {}};
  for (int y = 0; y < gump.height; ++y) {
    for (int x = 0; x < gump.width; ++x) {
      const double d = Figure(x, y);
      if (d > 0) {
        gump.words.push_back(0);
        continue;
      }
      // Figure grows outwards, so its slopes are negative towards the left and top, and
      // subtracting them below brightens those sides.
      const double slope_x = Figure(x + 1, y) - Figure(x - 1, y);
      const double slope_y = Figure(x, y + 1) - Figure(x, y - 1);
      const double depth = std::min(1.0, -d / 12);
      const double light =
          std::clamp(0.3 - 0.2 * slope_x - 0.12 * slope_y + 0.45 * depth, 0.0, 1.0);
      // The outermost pixel is a flat 5; inside, light 0.75 gives 7 + 15 = 22, at most 27.
      const unsigned grey = d > -1 ? 5 : 7 + static_cast<unsigned>(20 * light);
      gump.words.push_back(static_cast<ColorWord15>(grey << 10 | grey << 5 | grey));
    }
  }
  return gump;
}

std::size_t ReadBlockTables(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  std::uint8_t header[40];
  ::pread(fd, header, sizeof header, 0);
  std::int64_t block = 0;
  std::memcpy(&block, header + 12, 8);
  std::vector<std::uint8_t> tables;
  while (block != 0) {
    std::uint8_t block_header[12];
    ::pread(fd, block_header, sizeof block_header, block);
    std::int32_t count = 0;
    std::memcpy(&count, block_header, 4);
    const std::size_t at = tables.size();
    // Each table entry takes 34 bytes, so 60,000 entries make 2,040,000.
    tables.resize(at + static_cast<std::size_t>(count) * 34);
    ::pread(fd, tables.data() + at, static_cast<std::size_t>(count) * 34, block + 12);
    // Replaced last, because the table's read above still needs this block's own offset.
    std::memcpy(&block, block_header + 4, 8);
  }
  ::close(fd);
  return tables.size();
}

std::shared_ptr<Container> MakeContainer(const GumpWords& body, std::size_t entry_bytes) {
  auto container = std::make_shared<Container>();
  // Encoded once and copied for all other ids.
  testing::UopEntry small = testing::UopGumpEntry(0, testing::Words(2, 2, {0x4210, 0, 0, 0x4210}),
                                                  GumpCompression::kZlibRanked);
  if (small.stored.size() < entry_bytes) small.stored.resize(entry_bytes);
  std::vector<testing::UopEntry> entries;
  for (std::int32_t id = 0; id < kContainerEntries; ++id) {
    if (id == kBodyId) {
      entries.push_back(testing::UopGumpEntry(id, body, GumpCompression::kZlibRanked));
    } else {
      entries.push_back(small);
      // The copy carries id 0's hash, so each needs that of its own name to be found by id.
      entries.back().hash = UopNameHash(GumpEntryName(id));
    }
  }
  container->path = container->dir.File("gumpartLegacyMUL.uop");
  testing::WriteFile(container->path, testing::BuildUop(entries).bytes);
  container->png = EncodePng(GumpBitmap(body));
  return container;
}

}  // namespace tarvelin::bench
