// SPDX-License-Identifier: MIT
// The reader against the BMP Suite: Qt's own BMP decoder is the oracle for the
// good images, the suite's reference renderings for the questionable ones.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "base/error.h"
#include "files/bmp/bmp_reader.h"
#include "files/item_reader.h"
#include "support/temp_dir.h"

namespace tarvelin {
namespace {

const std::filesystem::path kSuite = std::filesystem::path(TARVELIN_CORPORA) / "bmpsuite";

std::vector<std::filesystem::path> SuiteFiles(const std::string& part) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(kSuite / part)) {
    if (entry.path().extension() == ".bmp") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

TBitmap32 Decode(const std::filesystem::path& file) {
  return DecodeBmp(testing::ReadFile(file.string()));
}

QImage QtImage(const std::filesystem::path& file) {
  return QImage(QString::fromStdString(file.string())).convertToFormat(QImage::Format_ARGB32);
}

// How closely a channel must agree: its top `bits` bits must be equal, and
// the values may differ by at most `tolerance`.
struct Agreement {
  int bits = 8;
  int tolerance = 0;
};

bool ChannelsAgree(TColor32 ours, QRgb theirs, Agreement agreement) {
  for (int shift : {0, 8, 16}) {
    const int a = (ours >> shift) & 255;
    const int b = (theirs >> shift) & 255;
    if ((a >> (8 - agreement.bits)) != (b >> (8 - agreement.bits))) return false;
    if (std::abs(a - b) > agreement.tolerance) return false;
  }
  return true;
}

// The first pixel whose red, green or blue disagrees with reference, or "" when
// none does. Pixels that the reference leaves translucent are not compared.
std::string FirstDifference(const TBitmap32& ours, const QImage& reference, Agreement agreement) {
  if (ours.Width() != reference.width() || ours.Height() != reference.height()) {
    return "size " + std::to_string(ours.Width()) + " x " + std::to_string(ours.Height());
  }
  for (int y = 0; y < reference.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(reference.constScanLine(y));
    for (int x = 0; x < reference.width(); ++x) {
      if (qAlpha(row[x]) == 255 && !ChannelsAgree(ours.Pixel(x, y), row[x], agreement)) {
        return "pixel " + std::to_string(x) + ", " + std::to_string(y);
      }
    }
  }
  return "";
}

bool AllOpaque(const TBitmap32& image) {
  return std::all_of(image.Bits(), image.Bits() + image.PixelCount(),
                     [](TColor32 p) { return AlphaOf(p) == 255; });
}

TEST(BmpSuite, GoodImagesMatchQt) {
  // Qt widens 5- and 6-bit channels by shifting alone, we repeat the high bits:
  // the two agree on the bits the file stores.
  const Agreement top_bits{5, 7};
  const std::map<std::string, Agreement> widened = {{"rgb16.bmp", top_bits},
                                                    {"rgb16bfdef.bmp", top_bits},
                                                    {"rgb16-565.bmp", top_bits},
                                                    {"rgb16-565pal.bmp", top_bits}};
  const std::vector<std::filesystem::path> files = SuiteFiles("g");
  ASSERT_EQ(files.size(), 27u);
  for (const auto& file : files) {
    const std::string name = file.filename().string();
    SCOPED_TRACE(name);
    const QImage qt = QtImage(file);
    ASSERT_FALSE(qt.isNull());
    const TBitmap32 ours = Decode(file);
    const auto it = widened.find(name);
    EXPECT_EQ(FirstDifference(ours, qt, it == widened.end() ? Agreement{} : it->second), "");
    if (name == "rgb32.bmp") {
      // The one plain 32-bit image: its fourth bytes, all 0, are the alpha.
      EXPECT_TRUE(std::all_of(ours.Bits(), ours.Bits() + ours.PixelCount(),
                              [](TColor32 p) { return AlphaOf(p) == 0; }));
    } else {
      EXPECT_TRUE(AllOpaque(ours));
    }
  }
}

TEST(BmpSuite, QuestionableImagesMatchTheSuitesRenderings) {
  // Where the suite renders the image itself, that rendering is the reference;
  // "-b" is the rendering with the pixels that RLE data skips black. Else Qt is,
  // but it reads no 2-bit images, no OS/2 headers cut short, no palettes over
  // 256 colours and no bit fields with alpha or in 52- and 56-byte headers, and
  // it reads a full palette from a short OS/2 one and drops 11-bit channels:
  // for those the suite's standard pictures, which they all show, stand in.
  const std::map<std::string, std::string> stand_ins = {
      {"pal8os2sp.bmp", "pal8.png"},       {"pal8os2v2-16.bmp", "pal8.png"},
      {"pal8oversizepal.bmp", "pal8.png"}, {"rgb32-111110.bmp", "rgb24.png"},
      {"rgb32h52.bmp", "rgb24.png"},       {"rgba32abf.bmp", "rgba32.png"},
      {"rgba32h56.bmp", "rgba32.png"}};
  const std::set<std::string> not_decoded = {"pal1huffmsb.bmp", "rgb24jpeg.bmp", "rgb24png.bmp",
                                             "rgb24rle24.bmp", "rgba64.bmp"};
  for (const auto& file : SuiteFiles("q")) {
    const std::string name = file.filename().string();
    SCOPED_TRACE(name);
    if (not_decoded.contains(name)) {
      try {
        Decode(file);
        ADD_FAILURE() << "decoded";
      } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "Bitmap image is not valid");
      }
      continue;
    }
    const TBitmap32 ours = Decode(file);
    const std::filesystem::path html = kSuite / "html";
    const std::string stem = file.stem().string();
    QImage reference;
    if (stand_ins.contains(name)) {
      reference = QtImage(html / stand_ins.at(name));
    } else if (std::filesystem::exists(html / (stem + "-b.png"))) {
      reference = QtImage(html / (stem + "-b.png"));
    } else if (std::filesystem::exists(html / (stem + ".png"))) {
      reference = QtImage(html / (stem + ".png"));
    } else {
      reference = QtImage(file);
    }
    ASSERT_FALSE(reference.isNull());
    // The suite's renderings scale and round widened channels, ours repeat the
    // high bits: they may be one apart.
    EXPECT_EQ(FirstDifference(ours, reference, {6, 1}), "");
    // The plain 32-bit image keeps its fourth bytes as alpha.
    if (name != "rgb32fakealpha.bmp") {
      EXPECT_TRUE(AllOpaque(ours));
    }
  }
}

// Broken files decode or fail with a message; they never crash or hang.
TEST(BmpSuite, BadImagesFailCleanly) {
  const std::map<std::string, std::string> messages = {
      {"badbitcount.bmp", "Bitmap image is not valid"},
      {"badheadersize.bmp", "Bitmap image is not valid"},
      {"badplanes.bmp", "Bitmap image is not valid"},
      {"badwidth.bmp", "Bitmap image is not valid"},
      {"reallybig.bmp",
       "The image is too large (3000000 x 2000000 pixels); at most 268435456 pixels are "
       "supported"},
      {"ba-bm.bmp", "Bitmap image is not valid"}};
  std::vector<std::filesystem::path> files = SuiteFiles("b");
  files.push_back(kSuite / "x" / "ba-bm.bmp");
  for (const auto& file : files) {
    const std::string name = file.filename().string();
    SCOPED_TRACE(name);
    try {
      const TBitmap32 image = Decode(file);
      EXPECT_FALSE(messages.contains(name));
      EXPECT_TRUE(AllOpaque(image));
    } catch (const Error& error) {
      ASSERT_TRUE(messages.contains(name)) << error.what();
      EXPECT_EQ(error.what(), messages.at(name));
    }
  }
}

// What DecodeBmp makes of file: its pixels, or its message.
std::vector<TColor32> Outcome(std::span<const std::uint8_t> file, std::string& message) {
  try {
    const TBitmap32 image = DecodeBmp(file);
    return std::vector<TColor32>(image.Bits(), image.Bits() + image.PixelCount());
  } catch (const Error& error) {
    message = error.what();
  }
  return {};
}

// Every file of the suite, with bytes after it that a reader must not mistake for
// its own: cut to what its start says is used, it decodes as it does whole.
TEST(BmpSuite, FilesCutToTheBytesTheirStartSaysAreUsedDecodeAlike) {
  std::vector<std::filesystem::path> files;
  for (const char* part : {"g", "q", "b", "x"}) {
    for (const auto& file : SuiteFiles(part)) files.push_back(file);
  }
  for (const auto& path : files) {
    SCOPED_TRACE(path.filename().string());
    std::vector<std::uint8_t> file = testing::ReadFile(path.string());
    file.insert(file.end(), 5000, 0x5A);
    std::string whole_message;
    const std::vector<TColor32> whole = Outcome(file, whole_message);
    const std::span<const std::uint8_t> head(file.data(),
                                             std::min<std::size_t>(file.size(), kBmpHeadBytes));
    std::uint64_t used = 0;
    try {
      used = BmpBytesUsed(head);
    } catch (const Error& error) {
      EXPECT_EQ(error.what(), whole_message);
      continue;
    }
    std::string cut_message;
    const std::span<const std::uint8_t> cut(file.data(),
                                            std::min<std::uint64_t>(file.size(), used));
    EXPECT_EQ(Outcome(cut, cut_message), whole);
    EXPECT_EQ(cut_message, whole_message);
  }
}

// Every file of the suite read from disk, a piece at a time, as it decodes
// whole in memory: the same pixels or the same message.
TEST(BmpSuite, FilesReadFromDiskDecodeAsInMemory) {
  for (const char* part : {"g", "q", "b", "x"}) {
    for (const auto& path : SuiteFiles(part)) {
      SCOPED_TRACE(path.filename().string());
      std::string whole_message;
      const std::vector<TColor32> whole = Outcome(testing::ReadFile(path.string()), whole_message);
      std::string read_message;
      std::vector<TColor32> read;
      try {
        TBitmap32 image;
        ReadItemImage(path.string(), image);
        read.assign(image.Bits(), image.Bits() + image.PixelCount());
      } catch (const Error& error) {
        read_message = error.what();
      }
      EXPECT_EQ(read, whole);
      EXPECT_EQ(read_message, whole_message);
    }
  }
}

}  // namespace
}  // namespace tarvelin
