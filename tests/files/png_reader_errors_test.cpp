// SPDX-License-Identifier: MIT
// How the PNG reader treats broken and unusual files: each failure with its
// message, and the oddities that still decode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/png_test_file.h"
#include "support/pixels.h"

namespace tarvelin {
namespace {

using testing::Be16;
using testing::Bytes;
using testing::DecodeChecked;
using testing::DecodeError;
using testing::PixelsOf;
using testing::PngFile;
using testing::Zlib;

// Builds small PNG files, many of them around one 300 x 4 grey image, and compares what the reader
// makes of them with a fixed message or with the picture of an undamaged file. Helpers cut or
// rework the zlib stream or the whole file, and PngFile wraps the pieces in chunks. One table of
// cases goes through DecodeError and expects a message; the other expects no message and the
// pixels of Good(). Both DecodeError and DecodeChecked run a file through three decoding paths, so
// a case also fails when the paths disagree.
constexpr int kWidth = 300;
constexpr int kHeight = 4;

// Four equal rows of varied grey levels, unfiltered: the matches of the
// compressed data reach a whole row (301 bytes) back.
Bytes ImageRows() {
  Bytes rows;
  for (int y = 0; y < kHeight; ++y) {
    rows.push_back(0);
    // 251 is prime, so the first 251 samples of a row all differ: x = 0, 1, 7 give 0, 37, 8. Only
    // the last 49 repeat within the row; the rows after the first match at distance 301, which
    // NarrowWindowStream() relies on being more than 256.
    for (int x = 0; x < kWidth; ++x) rows.push_back(static_cast<std::uint8_t>(x * 37 % 251));
  }
  return rows;
}

// Holds just the signature and IHDR. It returns a new object, so each case appends its own chunks
// without touching another's.
PngFile Header() { return PngFile().Ihdr(kWidth, kHeight, 8, 0); }

Bytes Good() { return Header().Idat(ImageRows()).Iend().bytes(); }

// Takes the half-open range from..to, so Part(s, 0, half) and Part(s, half, s.size()) together
// give s with no byte lost or doubled. Needs from <= to <= bytes.size().
Bytes Part(const Bytes& bytes, std::size_t from, std::size_t to) {
  return Bytes(bytes.begin() + from, bytes.begin() + to);
}

// Works on its own copy, so the caller's bytes stay whole. dropped must not exceed the size, or
// the unsigned subtraction wraps round.
Bytes Cut(Bytes bytes, std::size_t dropped) {
  bytes.resize(bytes.size() - dropped);
  return bytes;
}

// A zlib stream that declares a window of 256 bytes but reaches further back.
Bytes NarrowWindowStream() {
  Bytes stream = Zlib(ImageRows());
  // The low four bits, 8, mean deflate; the high four, 0, mean a window of 2^(0 + 8) = 256 bytes.
  stream[0] = 0x08;
  stream[1] = static_cast<std::uint8_t>(stream[1] & 0xE0);
  // The two header bytes, read as one big-endian number, must be a multiple of 31, or the stream
  // would be refused for its header and not tested for its window. With 0xC0 left in the second
  // byte, 0x08C0 is 2240, the remainder is 8, and adding 23 gives 0x08D7 = 73 * 31. The outer % 31
  // keeps a remainder of 0 from adding 31.
  stream[1] = static_cast<std::uint8_t>(stream[1] + (31 - (stream[0] << 8 | stream[1]) % 31) % 31);
  return stream;
}

// The stream in IDAT chunks of one byte each.
PngFile ByteChunks(PngFile file, const Bytes& stream) {
  // Splits the two-byte zlib header, the deflate blocks and the checksum across chunks, each with
  // its own length and CRC.
  for (std::uint8_t byte : stream) file.Chunk("IDAT", {byte});
  return file;
}

// A common beginning: the cases append the reason in brackets after its line break.
const std::string kUnsupported =
    "This \"Portable Network Graphics\" image is not supported or it might be invalid.\n";
// Also the answer when a chunk's data or CRC runs past the end of the file, as with a length of
// 2^31-1, not just when a complete CRC differs.
const std::string kCrc =
    "This \"Portable Network Graphics\" image is not valid because it contains invalid pieces of "
    "data (crc error)";
// Expected where the next chunk header is missing or incomplete. A cHRM chunk running past the end
// gives this too, unlike the tEXt and IDAT cases, which give kCrc.
const std::string kEnd =
    "This \"Portable Network Graphics\" image is invalid because the decoder found an unexpected "
    "end of the file.";
// Expected when the IDAT data stops before the stream has ended. Losing only part of the four
// checksum bytes is enough, even with all the pixels present.
const std::string kMissingParts =
    "This \"Portable Network Graphics\" image is invalid because it has missing image parts.";
const std::string kPalette = "The \"Portable Network Graphics\" image contains an invalid palette.";
// The cases append zlib's name for the result and its code, such as "data error (-3)".
const std::string kInflate =
    "Could not decompress the image because it contains invalid compressed data.\n Description: ";

// Takes the wording from CheckImageSize itself. Each side of 65535 is still allowed, so the
// refusal is for the product, 4294836225 pixels.
std::string TooManyPixelsMessage() {
  try {
    CheckImageSize(65535, 65535);
  } catch (const Error& error) {
    return error.what();
  }
  return "";
}

// The limit is inclusive: 300 * 4 = 1200 pixels pass a limit of 1200 and fail at 1199. DecodePng
// is called directly because DecodeChecked takes no limit.
TEST(PngReaderErrorsTest, ASmallerPixelLimitRefusesWhatTheProgramsLimitAllows) {
  EXPECT_EQ(DecodePng(Good(), kWidth * kHeight).Width(), kWidth);
  try {
    DecodePng(Good(), kWidth * kHeight - 1);
    FAIL() << "no error";
  } catch (const Error& error) {
    EXPECT_EQ(std::string(error.what()),
              "The image is too large (300 x 4 pixels); at most 1199 pixels are supported");
  }
}

TEST(PngReaderErrorsTest, EachFailureHasItsMessage) {
  const Bytes stream = Zlib(ImageRows());
  const std::size_t half = stream.size() / 2;
  Bytes short_rows = ImageRows();
  // Leaves 1203 of the 1204 raw bytes. The stream made from them is complete and has a right
  // checksum, so only the image is short.
  short_rows.pop_back();
  Bytes bad_filter = ImageRows();
  // PNG defines the filter types 0 to 4, so 5 is the first invalid one.
  bad_filter[0] = 5;
  const Bytes tiny_palette_rows = {0, 0};
  Bytes bad_checksum = stream;
  // The stream's last byte belongs to its Adler-32 checksum, so all the pixels inflate correctly
  // before the error can be noticed.
  bad_checksum.back() ^= 1;
  Bytes longer_rows = ImageRows();
  // Puts 5000 bytes between the last pixel and the checksum, so the error shows only if inflating
  // goes on beyond the image.
  longer_rows.insert(longer_rows.end(), 5000, 9);
  Bytes longer_bad_checksum = Zlib(longer_rows);
  longer_bad_checksum.back() ^= 1;

  // Several files stop right after the chunk at fault, yet expect that chunk's message and not
  // kEnd: the fault has to be reported as the chunk is read. In the raw streams, 0x07 opens a
  // final block of the reserved type 3, 0x7800 is no multiple of 31, and 0xBB has the preset
  // dictionary bit (0x20) set with a valid header check.
  const struct {
    const char* name;
    Bytes file;
    std::string message;
  } cases[] = {
      {"fewer bytes than the signature",
       {0x89, 'P', 'N', 'G'},
       "The file being read is not a valid \"Portable Network Graphics\" image because it "
       "contains an invalid header. This file may be corrupted, try obtaining it again"},
      {"nothing after the signature", PngFile().bytes(), kEnd},
      {"IHDR not first", PngFile().Chunk("gAMA", Be16({0, 45455})).Ihdr(1, 1, 8, 0).bytes(),
       kUnsupported + "(IHDR chunk is not the first)"},
      {"IHDR too short", PngFile().Chunk("IHDR", Bytes(12, 1)).bytes(),
       "The \"Portable Network Graphics\" image could not be loaded because one of its main piece "
       "of data (ihdr) might be corrupted"},
      {"width above 65535", PngFile().Ihdr(65536, 1, 8, 0).bytes(),
       "This \"Portable Network Graphics\" image is not supported because either its width or "
       "height exceeds the maximum size of 65535 pixels."},
      {"65535 x 65535", PngFile().Ihdr(65535, 65535, 8, 6).Idat(ImageRows()).Iend().bytes(),
       TooManyPixelsMessage()},
      {"zero height", PngFile().Ihdr(1, 0, 8, 0).bytes(),
       kUnsupported + "(the width or height is 0)"},
      {"palette of 16 bits", PngFile().Ihdr(1, 1, 16, 3).bytes(),
       kUnsupported + "(invalid bit depth 16 for colour type 3)"},
      {"compression method 1", PngFile().Ihdr(1, 1, 8, 0, 0, 1).bytes(),
       "This \"Portable Network Graphics\" image is encoded with an unknown compression scheme "
       "which could not be decoded."},
      {"filter method 1", PngFile().Ihdr(1, 1, 8, 0, 0, 0, 1).bytes(),
       kUnsupported + "(unknown filter method 1)"},
      {"interlace method 2", PngFile().Ihdr(1, 1, 8, 0, 2).bytes(),
       "This \"Portable Network Graphics\" image uses an unknown interlace scheme which could not "
       "be decoded."},
      {"IDAT CRC wrong", Header().Idat(ImageRows()).BreakLastCrc().Iend().bytes(), kCrc},
      {"ancillary chunk CRC wrong", Header().Chunk("tEXt", {'a', 0, 'b'}).BreakLastCrc().bytes(),
       kCrc},
      {"cut inside the last chunk", Cut(Good(), 2), kCrc},
      {"chunk length 2^31-1", Header().ChunkWithLength("tEXt", {'a', 0}, 0x7FFFFFFF).bytes(), kCrc},
      {"chunk length 2^32-1", Header().ChunkWithLength("IDAT", stream, 0xFFFFFFFF).bytes(), kCrc},
      {"cut after a chunk", Header().Idat(ImageRows()).bytes(), kEnd},
      {"cut inside a chunk header", Cut(Good(), 9), kEnd},
      {"cHRM running past the end",
       Header().Idat(ImageRows()).ChunkWithLength("cHRM", {}, 32).bytes(), kEnd},
      {"unknown critical chunk", Header().Chunk("ABCD", {}).Idat(ImageRows()).Iend().bytes(),
       "This \"Portable Network Graphics\" image contains an unknown critical part which could not "
       "be decoded."},
      {"no IDAT", Header().Iend().bytes(),
       "This \"Portable Network Graphics\" image contains no data."},
      {"data cut short before IEND", Header().Chunk("IDAT", Part(stream, 0, half)).Iend().bytes(),
       kMissingParts},
      {"data split by another chunk",
       Header()
           .Chunk("IDAT", Part(stream, 0, half))
           .Chunk("tEXt", {'a', 0, 'b'})
           .Chunk("IDAT", Part(stream, half, stream.size()))
           .Iend()
           .bytes(),
       kMissingParts},
      {"reserved block type", Header().Chunk("IDAT", {0x78, 0x9C, 0x07, 0x00}).Iend().bytes(),
       kInflate + "data error (-3)"},
      {"bad zlib header check", Header().Chunk("IDAT", {0x78, 0x00, 0x01, 0x00}).Iend().bytes(),
       kInflate + "data error (-3)"},
      {"preset dictionary", Header().Chunk("IDAT", {0x78, 0xBB, 0, 0, 0, 1, 0x01}).Iend().bytes(),
       kInflate + "need dictionary (2)"},
      {"stream ends before the image", Header().Idat(short_rows).Iend().bytes(),
       kInflate + "stream end (1)"},
      {"bad checksum after the last pixel", Header().Chunk("IDAT", bad_checksum).Iend().bytes(),
       kInflate + "data error (-3)"},
      {"bad checksum after more data than the image",
       Header().Chunk("IDAT", longer_bad_checksum).Iend().bytes(), kInflate + "data error (-3)"},
      {"bad checksum in one-byte chunks", ByteChunks(Header(), bad_checksum).Iend().bytes(),
       kInflate + "data error (-3)"},
      {"stream cut before its checksum",
       Header().Chunk("IDAT", Part(stream, 0, stream.size() - 4)).Iend().bytes(), kMissingParts},
      {"stream cut inside its checksum",
       Header()
           .Chunk("IDAT", Part(stream, 0, half))
           .Chunk("IDAT", Part(stream, half, stream.size() - 1))
           .Iend()
           .bytes(),
       kMissingParts},
      {"PLTE not a multiple of 3",
       PngFile()
           .Ihdr(1, 1, 8, 3)
           .Chunk("PLTE", {1, 2, 3, 4})
           .Idat(tiny_palette_rows)
           .Iend()
           .bytes(),
       kPalette},
      {"PLTE of 257 colours",
       PngFile()
           .Ihdr(1, 1, 8, 3)
           .Chunk("PLTE", Bytes(3 * 257, 1))
           .Idat(tiny_palette_rows)
           .Iend()
           .bytes(),
       kPalette},
      {"tRNS of 257 bytes",
       PngFile()
           .Ihdr(1, 1, 8, 3)
           .Chunk("PLTE", {1, 2, 3})
           .Chunk("tRNS", Bytes(257, 1))
           .Idat(tiny_palette_rows)
           .Iend()
           .bytes(),
       kPalette},
      {"palette image without PLTE",
       PngFile().Ihdr(1, 1, 8, 3).Idat(tiny_palette_rows).Iend().bytes(), kPalette},
      {"filter type 5", Header().Idat(bad_filter).Iend().bytes(),
       kUnsupported + "(invalid filter type 5)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DecodeError(c.file), c.message);
  }
}

// Each file must give exactly the picture of Good(). The second IHDR, for one, announces 1 x 1
// pixels of another format, and the 300 x 4 grey image must still come out.
TEST(PngReaderErrorsTest, OddButReadableFilesDecode) {
  const Bytes stream = Zlib(ImageRows());
  Bytes longer_rows = ImageRows();
  longer_rows.insert(longer_rows.end(), 5000, 9);
  Bytes trailing_bytes = stream;
  // These follow the checksum but lie inside the same IDAT chunk, whose CRC covers them.
  trailing_bytes.insert(trailing_bytes.end(), {1, 2, 3});
  Bytes after_end = Good();
  // Three bytes are too few for a chunk header, so reading on after IEND could not find a chunk
  // here.
  after_end.insert(after_end.end(), {0, 0, 0});

  const struct {
    const char* name;
    Bytes file;
  } cases[] = {
      {"unknown ancillary chunk", Header().Chunk("zzZz", {1, 2}).Idat(ImageRows()).Iend().bytes()},
      {"cHRM passed over unread",
       Header().Chunk("cHRM", Bytes(32, 7)).BreakLastCrc().Idat(ImageRows()).Iend().bytes()},
      {"second IHDR", Header().Ihdr(1, 1, 16, 6).Idat(ImageRows()).Iend().bytes()},
      {"bytes after the stream", Header().Chunk("IDAT", trailing_bytes).Iend().bytes()},
      {"stream longer than the image", Header().Idat(longer_rows).Iend().bytes()},
      {"IDAT after the complete image",
       Header().Idat(ImageRows()).Chunk("tEXt", {'a', 0}).Chunk("IDAT", {1, 2, 3}).Iend().bytes()},
      {"IDAT chunks of one byte", ByteChunks(Header(), stream).Iend().bytes()},
      {"narrow window in chunks of one byte",
       ByteChunks(Header(), NarrowWindowStream()).Iend().bytes()},
      {"bytes after IEND", after_end},
  };
  const std::vector<TColor32> expected = PixelsOf(DecodeChecked(Good()));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Comes first so that a refused file is reported with its message before DecodeChecked meets
    // the same error.
    EXPECT_EQ(DecodeError(c.file), "");
    EXPECT_EQ(PixelsOf(DecodeChecked(c.file)), expected);
  }
}

}  // namespace
}  // namespace tarvelin
