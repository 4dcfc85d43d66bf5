// SPDX-License-Identifier: MIT
#include "files/item_reader.h"

#include <fcntl.h>
#ifdef _WIN32
#include <windows.h>
#endif
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "base/error.h"
#include "files/bmp/bmp_reader.h"
#include "files/bmp_fixture.h"
#include "files/bmp_rle_stream.h"
#include "files/png_test_file.h"
#include "support/pixels.h"
#include "support/temp_dir.h"

namespace tarvelin {
namespace {

using testing::BmpBytes;
using testing::PixelsOf;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

constexpr const char* kPngSignatureError =
    "The file being read is not a valid \"Portable Network Graphics\" image because it contains "
    "an invalid header. This file may be corrupted, try obtaining it again";

std::vector<std::uint8_t> SuitePng() {
  return ReadFile(std::string(TARVELIN_CORPORA) + "/pngsuite/basn2c08.png");
}

// Success gives "read", which lets a table hold good and bad files side by side. An exception that
// is not an Error passes through and fails the test.
std::string ReadError(const std::string& path) {
  TBitmap32 target;
  try {
    ReadItemImage(path, target);
  } catch (const Error& error) {
    return error.what();
  }
  return "read";
}

TBitmap32 Read(const std::string& path) {
  TBitmap32 target;
  ReadItemImage(path, target);
  return target;
}

TEST(ReadItemImage, TheReaderFollowsTheExactPngExtensionThenTheBmSignature) {
  TempDir dir;
  const std::vector<std::uint8_t> bmp = testing::Plain32Bmp();
  const std::vector<std::uint8_t> png = SuitePng();
  WriteFile(dir.File("item.png"), png);
  const std::vector<TColor32> png_pixels = PixelsOf(Read(dir.File("item.png")));
  ASSERT_EQ(png_pixels.size(), 32u * 32u);

  // Any other spelling of the extension is probed for "BM" first, then chosen by name.
  for (const char* name : {"upper.PNG", "mixed.Png"}) {
    WriteFile(dir.File(name), png);
    EXPECT_EQ(PixelsOf(Read(dir.File(name))), png_pixels) << name;
  }
  for (const char* name : {"plain.bmp", "named.PNG", "named.txt", "no_extension", "a.tif"}) {
    WriteFile(dir.File(name), bmp);
    EXPECT_EQ(PixelsOf(Read(dir.File(name))), PixelsOf(DecodeBmp(bmp))) << name;
  }
  // The exact spelling ".png" skips the probe, so bytes that decode under "named.PNG" are refused
  // here as a PNG without its signature.
  WriteFile(dir.File("bitmap.png"), bmp);
  EXPECT_EQ(ReadError(dir.File("bitmap.png")), kPngSignatureError);
}

TEST(ReadItemImage, FilesThatAreNotBmUseTheExtensionIgnoringCase) {
  TempDir dir;
  std::filesystem::create_directory(dir.path() / "folder.d");
  struct Case {
    std::string name;
    std::string message;
  };
  // The message repeats the extension in the case it was written in. A name without one gives
  // "(.)", also inside folder.d, whose dot must not be taken for the start of an extension.
  const Case cases[] = {
      {"picture.bmp", "Bitmap image is not valid"},
      {"picture.BMP", "Bitmap image is not valid"},
      {"picture.xyz", "Unknown picture file extension (.xyz)"},
      {"picture.TIFF", "Unknown picture file extension (.TIFF)"},
      {"picture.ico", "Unknown picture file extension (.ico)"},
      {"picture", "Unknown picture file extension (.)"},
      {"folder.d/picture", "Unknown picture file extension (.)"},
  };
  for (const Case& c : cases) {
    // Every file holds a PNG, so the probe finds no "BM" and the name alone decides: even a sound
    // image fails under ".xyz", and ".bmp" sends it to a reader that refuses it.
    WriteFile(dir.File(c.name), SuitePng());
    EXPECT_EQ(ReadError(dir.File(c.name)), c.message) << c.name;
  }
}

TEST(ReadItemImage, FilesShorterThanTheProbeFailUnlessNamedPng) {
  TempDir dir;
  std::vector<std::uint8_t> short_png = SuitePng();
  // 40 bytes hold the 8 of the signature and the 25 of the header chunk, yet fewer than the probe
  // asks for. "short.PNG" therefore fails in the probe, while "short.png" goes unprobed and gets
  // the PNG reader's own message.
  short_png.resize(40);
  WriteFile(dir.File("short.PNG"), short_png);
  EXPECT_EQ(ReadError(dir.File("short.PNG")), "Stream read error");
  WriteFile(dir.File("short.png"), short_png);
  EXPECT_NE(ReadError(dir.File("short.png")).find("Portable Network Graphics"), std::string::npos);
  WriteFile(dir.File("short.bmp"), std::vector<std::uint8_t>{'B', 'M', 0, 0});
  EXPECT_EQ(ReadError(dir.File("short.bmp")), "Stream read error");
}

TEST(ReadItemImage, FilesThatCannotBeOpenedNameThePathAndTheReason) {
  TempDir dir;
  const std::string missing = dir.File("missing.bmp");
  EXPECT_EQ(ReadError(missing), "Cannot open file \"" + missing + "\". No such file or directory");
  EXPECT_EQ(ReadError(dir.File("missing.png")),
            "Cannot open file \"" + dir.File("missing.png") + "\". No such file or directory");
  // On Linux a directory can be opened for reading and fails when it is read, yet the caller must
  // get the same wording as for a failed open.
  std::filesystem::create_directory(dir.path() / "folder.bmp");
  EXPECT_EQ(ReadError(dir.File("folder.bmp")),
            "Cannot open file \"" + dir.File("folder.bmp") + "\". Is a directory");
}

TEST(ReadItemImage, FilesLargerThanAnyImageCouldNeedAreRefusedUnread) {
  TempDir dir;
  // Sparse: the size is claimed without a gigabyte being written.
  const std::string path = dir.File("huge.bmp");
  WriteFile(path, BmpBytes({}));
  std::filesystem::resize_file(path, kMaxBmpFileBytes + 1);
  EXPECT_EQ(ReadError(path), "The file \"" + path + "\" is too large (" +
                                 std::to_string(kMaxBmpFileBytes + 1) +
                                 " bytes); no image within the size limit needs more than " +
                                 std::to_string(kMaxBmpFileBytes) + " bytes");
}

TEST(ReadItemImage, APipeWithoutAWriterReadsAsADeviceDoesInsteadOfHanging) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows has no FIFOs";
#else
  TempDir dir;
  // A hang fails the test instead of stopping the run.
  ::alarm(20);
  for (const char* name : {"item.png", "item.bmp", "item.gif"}) {
    SCOPED_TRACE(name);
    const std::string fifo = dir.File(std::string("fifo-") + name);
    // Opening a FIFO to read normally blocks until a writer comes. Opened without waiting, and
    // with no writer, it gives end of file at once, as /dev/null does.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
    const std::string device = dir.File(std::string("device-") + name);
    std::filesystem::create_symlink("/dev/null", device);
    // The link lends the device the same extension, so both take the same way through the reader.
    // The two paths differ, so the messages agree only if they do not name the path.
    EXPECT_EQ(ReadError(fifo), ReadError(device));
  }
  ::alarm(0);
#endif
}

// Bytes this process has read from files so far; -1 where the kernel does not count them.
std::int64_t BytesReadSoFar() {
  // Each line is a key with its colon and a number, as in "rchar: 4096". If the file cannot be
  // opened, the first extraction fails and the loop is skipped. The count covers read calls, also
  // those served from the page cache, but not bytes reached through a memory mapping.
  std::ifstream io("/proc/self/io");
  std::string key;
  std::int64_t value = 0;
  while (io >> key >> value) {
    if (key == "rchar:") return value;
  }
  return -1;
}

TEST(ReadItemImage, FilesAreReadNoFurtherThanTheirStartSays) {
  if (BytesReadSoFar() < 0) GTEST_SKIP() << "the kernel does not count the bytes read";
  TempDir dir;
  // Two rows of 2 pixels at 3 bytes each, 6 padded to 8, make the 16 bytes.
  const std::vector<std::uint8_t> small =
      BmpBytes({.width = 2, .height = 2, .pixels = std::vector<std::uint8_t>(16, 7)});
  const struct {
    const char* name;
    std::vector<std::uint8_t> start;
    std::string message;
  } cases[] = {
      {"junk.png", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'}, kPngSignatureError},
      {"empty.png", testing::PngFile().Ihdr(0, 1, 8, 0).bytes(),
       "This \"Portable Network Graphics\" image is not supported or it might be invalid.\n(the "
       "width or height is 0)"},
      {"zeros.bmp", {'B', 'M'}, "Bitmap image is not valid"},
      {"small.bmp", small, "read"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Sparse: a gigabyte that would take a second and as much memory to read.
    const std::string path = dir.File(c.name);
    WriteFile(path, c.start);
    std::filesystem::resize_file(path, std::uint64_t{1} << 30);
    const std::int64_t before = BytesReadSoFar();
    EXPECT_EQ(ReadError(path), c.message);
    // 1 MiB against a file of 1 GiB: room for buffered reading, but a reader that takes in the
    // whole file exceeds it 1024 times.
    EXPECT_LT(BytesReadSoFar() - before, 1 << 20);
  }
  EXPECT_EQ(PixelsOf(Read(dir.File("small.bmp"))), PixelsOf(DecodeBmp(small)));
}

#ifdef _WIN32
int OpenDescriptors() {
  DWORD count = 0;
  ::GetProcessHandleCount(::GetCurrentProcess(), &count);
  return static_cast<int>(count);
}
#else
// The iterator's own descriptor on the folder is counted too. It is there in each call, so two
// results still compare.
int OpenDescriptors() {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    ++count;
  }
  return count;
}
#endif

TEST(ReadItemImage, APlainBmp32ReadStraightFromTheFileEqualsTheWholeFileDecode) {
  TempDir dir;
  // 7 * i alone repeats every 256 bytes, so all rows of 16384 bytes would be alike and swapped
  // rows would pass. The term i / 4093 sets them apart: the first byte of row 0 is 0, that of row
  // 1 is 4.
  const auto pixels_of = [](int width, int height) {
    std::vector<std::uint8_t> bytes(std::size_t{4} * width * height);
    for (std::size_t i = 0; i < bytes.size(); ++i)
      bytes[i] = static_cast<std::uint8_t>(7 * i + i / 4093);
    return bytes;
  };
  const std::vector<std::uint8_t> pixels = pixels_of(3, 4);
  const std::vector<std::uint8_t> one_row(pixels.begin(), pixels.begin() + 12);
  // Of 48 bytes 43 remain: three full rows and 7 bytes of the last row stored.
  const std::vector<std::uint8_t> cut(pixels.begin(), pixels.end() - 5);
  // Rows of 16 KiB take several reads, the last one of an odd number of rows;
  // over a million pixels, each half of the rows is read on its own thread.
  const std::vector<std::uint8_t> tall = pixels_of(4096, 37);
  const std::vector<std::uint8_t> large = pixels_of(1021, 1100);
  struct Case {
    const char* name;
    testing::BmpLayout layout;
  };
  const Case cases[] = {
      {"top row first", {.width = 3, .height = -4, .bit_count = 32, .pixels = pixels}},
      {"bottom row first", {.width = 3, .height = 4, .bit_count = 32, .pixels = pixels}},
      {"one row", {.width = 3, .height = 1, .bit_count = 32, .pixels = one_row}},
      {"bottom row first, several reads",
       {.width = 4096, .height = 37, .bit_count = 32, .pixels = tall}},
      {"top row first, several reads",
       {.width = 4096, .height = -37, .bit_count = 32, .pixels = tall}},
      {"bottom row first, two threads",
       {.width = 1021, .height = 1100, .bit_count = 32, .pixels = large}},
      {"rows end early", {.width = 3, .height = 4, .bit_count = 32, .pixels = cut}},
      {"pixels past the end", {.width = 3, .height = -4, .bit_count = 32, .pixel_offset = 4096}},
      {"no pixels", {.width = -3, .height = 4, .bit_count = 32}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::uint8_t> bytes = BmpBytes(c.layout);
    // The file ends at byte 100, well before offset 4096 where its pixels should start.
    if (c.layout.pixel_offset) bytes.resize(100);
    const std::string path = dir.File("item.bmp");
    WriteFile(path, bytes);
    std::string expected_error;
    TBitmap32 expected;
    try {
      expected = DecodeBmp(bytes);
    } catch (const Error& error) {
      expected_error = error.what();
    }
    TBitmap32 read;
    try {
      ReadItemImage(path, read);
      // Reached when the read succeeds: a failure of the in-memory decode then shows as a
      // non-empty text. In the other direction, the handler below compares the reader's message
      // with an empty string.
      EXPECT_EQ(expected_error, "");
      // PixelsOf gives a flat list, in which 3 x 4 and 4 x 3 pictures of the same pixels look
      // alike.
      EXPECT_EQ(read.Width(), expected.Width());
      EXPECT_EQ(PixelsOf(read), PixelsOf(expected));
    } catch (const Error& error) {
      EXPECT_EQ(error.what(), expected_error);
    }
  }
}

// Files larger than the pieces a BMP is read in, of every kind that is read a
// piece at a time, whole and cut short: as the whole file decodes in memory.
// The run-length data is long enough for codes to fall across the ends of pieces.
TEST(ReadItemImage, BmpFilesReadInPiecesEqualTheWholeFileDecode) {
  TempDir dir;
  // The seed is fixed and the generator's sequence is set by the C++ standard, so a failure
  // repeats with the same bytes.
  std::mt19937 random(11);
  const auto random_bytes = [&random](std::size_t count) {
    std::vector<std::uint8_t> bytes(count);
    for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(random());
    return bytes;
  };
  const std::vector<std::uint8_t> palette = random_bytes(1024);
  const testing::RleStream rle8{1500, 2400, false, 2400, 5};
  const testing::RleStream rle4{3000, 3500, true, 3500, 6};
  struct Case {
    const char* name;
    testing::BmpLayout layout;
  };
  // Rows are padded to a multiple of 4 bytes: 499 pixels of 24 bits take 1497 and fill 1500, 9001
  // pixels of 1 bit take 1126 and fill 1128. The 8-bit and 1-bit cases carry more rows than their
  // height, since 1004 * 300 = 301200 bytes would miss the size asserted below.
  const Case cases[] = {
      {"24 bits", {.width = 499, .height = 401, .pixels = random_bytes(1500 * 401)}},
      {"24 bits top row first", {.width = 499, .height = -401, .pixels = random_bytes(1500 * 401)}},
      {"16 bits",
       {.width = 701, .height = 400, .bit_count = 16, .pixels = random_bytes(1404 * 400)}},
      {"8 bits",
       {.width = 1001,
        .height = 300,
        .bit_count = 8,
        .between = palette,
        .pixels = random_bytes(1004 * 600)}},
      {"1 bit",
       {.width = 9001,
        .height = 260,
        .bit_count = 1,
        .between = {palette.begin(), palette.begin() + 8},
        .pixels = random_bytes(1128 * 500)}},
      {"rle8",
       {.width = rle8.width,
        .height = rle8.height,
        .bit_count = 8,
        .compression = 1,
        .between = palette,
        .pixels = testing::RleData(rle8)}},
      {"rle4",
       {.width = rle4.width,
        .height = rle4.height,
        .bit_count = 4,
        .compression = 2,
        .between = {palette.begin(), palette.begin() + 64},
        .pixels = testing::RleData(rle4)}},
  };
  for (const Case& c : cases) {
    // Guards the purpose of the test: a case made smaller than 524288 bytes could be read in one
    // piece and prove nothing about the joins.
    ASSERT_GT(c.layout.pixels.size(), std::size_t{1} << 19) << c.name;
    for (const bool cut : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (cut ? ", cut" : ""));
      std::vector<std::uint8_t> bytes = BmpBytes(c.layout);
      if (cut) bytes.resize(bytes.size() * 3 / 4 + 1);
      const std::string path = dir.File("item.bmp");
      WriteFile(path, bytes);
      // No error is caught, so a cut file of these kinds must still give a picture, whereas the
      // plain 32-bit files with missing rows in the next test must throw.
      EXPECT_EQ(PixelsOf(Read(path)), PixelsOf(DecodeBmp(bytes)));
    }
  }
}

TEST(ReadItemImage, AFailedReadLeavesTheTargetAsItWasAndNoFileOpen) {
  TempDir dir;
  // Rows ending early in a plain 32-bit BMP, of the target's size and of another.
  std::vector<std::uint8_t> same_size =
      BmpBytes({.width = 2, .height = 2, .bit_count = 32, .pixels = {1, 2, 3, 4, 5, 6, 7, 8}});
  std::vector<std::uint8_t> other_size =
      BmpBytes({.width = 3, .height = 1, .bit_count = 32, .pixels = {1, 2, 3, 4}});
  // same.bmp holds 8 of its 16 pixel bytes, other.bmp 4 of 12. With equal sizes the target's
  // memory would fit the picture, so rows read straight into it before the failure would show.
  WriteFile(dir.File("same.bmp"), same_size);
  WriteFile(dir.File("other.bmp"), other_size);
  WriteFile(dir.File("bad.png"), testing::Plain32Bmp());
  WriteFile(dir.File("planes.bmp"), BmpBytes({.planes = 3}));
  const int descriptors = OpenDescriptors();
  for (const char* name : {"same.bmp", "other.bmp", "bad.png", "planes.bmp", "missing.bmp"}) {
    SCOPED_TRACE(name);
    TBitmap32 target = testing::Filled(2, 2, 0x12345678);
    target.DrawMode = TDrawMode::dmTransparent;
    target.MasterAlpha = 77;
    target.OuterColor = 0xFF00FF00;
    EXPECT_THROW(ReadItemImage(dir.File(name), target), Error);
    EXPECT_EQ(PixelsOf(target), PixelsOf(testing::Filled(2, 2, 0x12345678)));
    EXPECT_EQ(target.DrawMode, TDrawMode::dmTransparent);
    EXPECT_EQ(target.MasterAlpha, 77);
    EXPECT_EQ(target.OuterColor, 0xFF00FF00);
  }
  EXPECT_EQ(OpenDescriptors(), descriptors);
}

TEST(ReadItemImage, AReadReplacesSizeAndPixelsButNotTheDrawingProperties) {
  TempDir dir;
  WriteFile(dir.File("item.bmp"), testing::Plain32Bmp());
  TBitmap32 target = testing::Filled(5, 5, 0);
  target.DrawMode = TDrawMode::dmBlend;
  target.MasterAlpha = 9;
  target.OuterColor = 0xFFFFFFFF;
  ReadItemImage(dir.File("item.bmp"), target);
  // Two pixels in place of 25: the comparison covers the count too, so old pixels left behind
  // would fail it.
  EXPECT_EQ(PixelsOf(target), (std::vector<TColor32>{Color32(3, 2, 1, 4), Color32(7, 6, 5, 8)}));
  EXPECT_EQ(target.DrawMode, TDrawMode::dmBlend);
  EXPECT_EQ(target.MasterAlpha, 9);
  EXPECT_EQ(target.OuterColor, 0xFFFFFFFF);
}

}  // namespace
}  // namespace tarvelin
