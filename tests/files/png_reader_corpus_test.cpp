// SPDX-License-Identifier: MIT
// The PNG reader against libpng on the public suites: libpng gives the raw
// samples, and the colour rules are applied here in plain code.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/error.h"
#include "files/png/png_decode_streaming.h"
#include "files/png/png_reader.h"

namespace tarvelin {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// The extra parentheses around the first iterator keep this line from being parsed as a function
// declaration. A file that cannot be opened gives an empty vector rather than an error, so it
// shows up later as a file libpng rejects.
Bytes ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// What libpng reads from a file, untransformed but for unpacking low depths to a byte a sample.
struct RawImage {
  // Size, depth, colour type and channels are those of the file's header, taken before any
  // transformation is set up.
  png_uint_32 width = 0;
  png_uint_32 height = 0;
  int bit_depth = 0;
  int colour_type = 0;
  int channels = 0;
  std::vector<Bytes> rows;
  // Points into the buffers of rows, so rows must not be resized or reassigned once these are
  // filled.
  std::vector<png_bytep> row_pointers;
  std::vector<png_color> palette;
  // One alpha for each palette index from 0 up; it may be shorter than the palette, and the
  // indexes past its end are opaque.
  std::vector<std::uint8_t> palette_alpha;
  bool has_trns = false;
  // The transparent colour at the file's own depth: gray is used for gray images and red, green
  // and blue for RGB ones.
  png_color_16 trns_colour{};
  // The gAMA value times 100000; 0 means that the file has none, and Gamma then leaves samples as
  // they are.
  png_fixed_point gamma = 0;
};

struct MemoryInput {
  const Bytes* file;
  std::size_t position;
};

// The libpng read callback. position never exceeds the file's size, so the subtraction cannot
// wrap, and png_error does not return, so the copy is reached only when size bytes are left.
void ReadFromMemory(png_structp png, png_bytep out, png_size_t size) {
  auto* input = static_cast<MemoryInput*>(png_get_io_ptr(png));
  if (input->file->size() - input->position < size) png_error(png, "read past the end");
  std::memcpy(out, input->file->data() + input->position, size);
  input->position += size;
}

void IgnoreWarning(png_structp, png_const_charp) {}

// An error handler must not return to libpng. This one jumps to the setjmp in ReadWithLibpng
// without printing the message, as corrupt files are expected in these tests.
[[noreturn]] void QuietError(png_structp png, png_const_charp) { png_longjmp(png, 1); }

// Returns false when libpng rejects the file.
bool ReadWithLibpng(const Bytes& file, RawImage& image) {
  png_structp png =
      png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, QuietError, IgnoreWarning);
  png_infop info = png_create_info_struct(png);
  MemoryInput input{&file, 0};
  // setjmp returns 0 here at first and 1 after a libpng error, which then ends in this branch. It
  // must come before the first read, and png and info are not reassigned after it, so their values
  // are still good for the clean-up.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_set_read_fn(png, &input, ReadFromMemory);
  png_read_info(png, info);
  image.width = png_get_image_width(png, info);
  image.height = png_get_image_height(png, info);
  image.bit_depth = png_get_bit_depth(png, info);
  image.colour_type = png_get_color_type(png, info);
  image.channels = png_get_channels(png, info);
  // Packing puts each 1, 2 or 4 bit sample in a byte of its own without scaling it: a 4-bit 15
  // stays 15. ExpectedPixels does the scaling, and palette indexes need none.
  if (image.bit_depth < 8) png_set_packing(png);
  png_set_interlace_handling(png);
  // Has to follow the transformations above, since png_get_rowbytes then counts the unpacked
  // bytes. Sized from the packed row, the buffers would be too small for low depths.
  png_read_update_info(png, info);
  image.rows.assign(image.height, Bytes(png_get_rowbytes(png, info)));
  // Held by image, not here: a libpng error jumps past the destructors of locals.
  for (Bytes& row : image.rows) image.row_pointers.push_back(row.data());
  png_read_image(png, image.row_pointers.data());
  // Reads on to the end of the file, so that an error in a chunk after the pixels also makes
  // libpng reject it.
  png_read_end(png, info);

  png_colorp palette = nullptr;
  int colours = 0;
  // The palette and transparency pointers lead to memory owned by png and info, so their contents
  // are copied before the structures are destroyed.
  if (png_get_PLTE(png, info, &palette, &colours)) image.palette.assign(palette, palette + colours);
  png_bytep alpha = nullptr;
  int alpha_count = 0;
  png_color_16p trns_colour = nullptr;
  if (png_get_tRNS(png, info, &alpha, &alpha_count, &trns_colour)) {
    image.has_trns = true;
    if (image.colour_type == PNG_COLOR_TYPE_PALETTE) {
      image.palette_alpha.assign(alpha, alpha + alpha_count);
    } else if (trns_colour != nullptr) {
      image.trns_colour = *trns_colour;
    }
  }
  // Leaves image.gamma at 0 when the file has no gAMA chunk.
  png_get_gAMA_fixed(png, info, &image.gamma);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

// Ties go to the even neighbour: 0.5 gives 0, 1.5 gives 2 and 2.5 gives 2. The remainder adds 1
// just when the lower neighbour is odd. Meant for values from 0 up, which is what Gamma passes.
int RoundHalfToEven(double x) {
  const double below = std::floor(x);
  const double fraction = x - below;
  if (fraction > 0.5) return static_cast<int>(below) + 1;
  if (fraction < 0.5) return static_cast<int>(below);
  return static_cast<int>(below) + (static_cast<int>(below) % 2);
}

// Corrects an 8-bit value for a display gamma of 2.2. For g = 100000 the exponent is 1 / 2.2, so
// 128 becomes 186; for g = 45455 it is almost 1 and values stay the same. 0 and 255 map to
// themselves for any positive g.
int Gamma(int v, png_fixed_point g) {
  if (g == 0) return v;
  return RoundHalfToEven(255 * std::pow(v / 255.0, 100000 / (2.2 * g)));
}

TColor32 Pixel(int r, int g, int b) { return Color32(r, g, b, 255); }

// The colour rules, pixel by pixel, from the raw samples.
std::vector<TColor32> ExpectedPixels(const RawImage& image) {
  const bool wide = image.bit_depth == 16;
  const int max_sample = (1 << image.bit_depth) - 1;
  // Spreads low depths over 0 to 255: the factor is 255 for 1 bit, 85 for 2 bits and 17 for 4
  // bits, so the highest sample always becomes 255.
  const int scale = image.bit_depth < 8 ? 255 / max_sample : 1;
  // Palette images also set has_trns, but carry an alpha per index instead of a key colour and are
  // blended in their own case.
  const bool keyed = image.has_trns && (image.colour_type == PNG_COLOR_TYPE_GRAY ||
                                        image.colour_type == PNG_COLOR_TYPE_RGB);
  std::vector<TColor32> pixels;
  for (const Bytes& row : image.rows) {
    for (png_uint_32 x = 0; x < image.width; ++x) {
      int sample[4];
      for (int k = 0; k < image.channels; ++k) {
        const std::size_t at = x * image.channels + k;
        // 16-bit samples are stored high byte first, so 0x12 0x34 reads as 0x1234.
        sample[k] = wide ? row[2 * at] << 8 | row[2 * at + 1] : row[at];
      }
      // Brings a sample to 8 bits: 16-bit ones lose their low byte without rounding, so 0x12FF
      // becomes 0x12.
      auto eight = [&](int s) { return wide ? s >> 8 : s * scale; };
      switch (image.colour_type) {
        case PNG_COLOR_TYPE_GRAY: {
          const int v = Gamma(eight(sample[0]), image.gamma);
          const int key = image.trns_colour.gray;
          // At 16 bits the whole sample must equal the key: 0x1234 does not match a key of 0x1235,
          // though both show as 0x12. At lower depths the values are compared after gamma, so
          // samples that gamma makes equal to the key turn white too. A key above the largest
          // sample matches nothing.
          const bool white =
              keyed &&
              (wide ? sample[0] == key : key <= max_sample && v == Gamma(eight(key), image.gamma));
          pixels.push_back(white ? Pixel(255, 255, 255) : Pixel(v, v, v));
          break;
        }
        case PNG_COLOR_TYPE_RGB: {
          int c[3];
          bool white = keyed;
          const int keys[3] = {image.trns_colour.red, image.trns_colour.green,
                               image.trns_colour.blue};
          for (int k = 0; k < 3; ++k) {
            c[k] = Gamma(eight(sample[k]), image.gamma);
            // All three channels must match their keys. Keys need no scaling in the second form,
            // as RGB images have 8 or 16 bits a sample.
            white = white && (wide ? sample[k] == keys[k]
                                   : keys[k] <= max_sample && c[k] == Gamma(keys[k], image.gamma));
          }
          pixels.push_back(white ? Pixel(255, 255, 255) : Pixel(c[0], c[1], c[2]));
          break;
        }
        case PNG_COLOR_TYPE_PALETTE: {
          const int index = sample[0];
          // An index past the end of the palette counts as black.
          const png_color colour = static_cast<std::size_t>(index) < image.palette.size()
                                       ? image.palette[index]
                                       : png_color{0, 0, 0};
          int c[3] = {Gamma(colour.red, image.gamma), Gamma(colour.green, image.gamma),
                      Gamma(colour.blue, image.gamma)};
          if (image.has_trns) {
            const int t = static_cast<std::size_t>(index) < image.palette_alpha.size()
                              ? image.palette_alpha[index]
                              : 255;
            // Blends over white with a division by 256. Adding 255 first keeps the ends exact: t =
            // 255 gives v back and t = 0 gives 255. In between the result is rounded down: t = 128
            // with v = 0 gives 32640 / 256, so 127.
            for (int& v : c) v = (t * v + (255 - t) * 255 + 255) / 256;
          }
          pixels.push_back(Pixel(c[0], c[1], c[2]));
          break;
        }
        case PNG_COLOR_TYPE_GRAY_ALPHA: {
          const int a = eight(sample[1]);
          // Blends over white, rounded to nearest by the 127: a = 0 gives 255 and a = 255 gives
          // the sample back. The gray sample enters without Gamma, unlike the channels of RGB with
          // alpha below.
          const int v = (255 * (255 - a) + eight(sample[0]) * a + 127) / 255;
          pixels.push_back(Pixel(v, v, v));
          break;
        }
        case PNG_COLOR_TYPE_RGB_ALPHA: {
          const int a = eight(sample[3]);
          int c[3];
          for (int k = 0; k < 3; ++k) {
            // Gamma is applied to the colour before the blend, never to the alpha or to the white
            // behind it.
            c[k] = (255 * (255 - a) + Gamma(eight(sample[k]), image.gamma) * a + 127) / 255;
          }
          pixels.push_back(Pixel(c[0], c[1], c[2]));
          break;
        }
      }
    }
  }
  return pixels;
}

std::vector<TColor32> PixelsOf(const TBitmap32& bitmap) {
  return std::vector<TColor32>(bitmap.Bits(), bitmap.Bits() + bitmap.PixelCount());
}

std::vector<fs::path> ValidImages(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const fs::path& path = entry.path();
    // Names that start with x mark the suite's corrupt files, which
    // CorruptImagesFailWithTheirMessage covers.
    if (path.extension() == ".png" && path.filename().string()[0] != 'x') files.push_back(path);
  }
  // Directory order is unspecified; sorting makes failures come in the same order on each run.
  std::sort(files.begin(), files.end());
  return files;
}

void ExpectSameAsLibpng(const fs::path& folder, std::size_t expected_count) {
  const std::vector<fs::path> files = ValidImages(folder);
  // Without the count, an empty or incomplete folder would pass, as the loop would just compare
  // fewer files.
  EXPECT_EQ(files.size(), expected_count);
  for (const fs::path& path : files) {
    SCOPED_TRACE(path.filename().string());
    const Bytes file = ReadFile(path);
    // Must be new for each file, since ReadWithLibpng appends to row_pointers and leaves the
    // fields of absent chunks untouched.
    RawImage raw;
    ASSERT_TRUE(ReadWithLibpng(file, raw));
    const std::vector<TColor32> expected = ExpectedPixels(raw);
    for (const TBitmap32& picture : {DecodePng(file), DecodePngStreaming(file)}) {
      // The sizes are asserted first because std::mismatch takes expected to be at least as long
      // as actual.
      ASSERT_EQ(picture.Width(), static_cast<int>(raw.width));
      ASSERT_EQ(picture.Height(), static_cast<int>(raw.height));
      const std::vector<TColor32> actual = PixelsOf(picture);
      const auto mismatch = std::mismatch(actual.begin(), actual.end(), expected.begin());
      if (mismatch.first != actual.end()) {
        const std::size_t at = mismatch.first - actual.begin();
        // Only the first differing pixel is reported. Its index is turned back into x and y: at
        // width 32, index 70 is (6, 2).
        ADD_FAILURE() << "pixel (" << at % raw.width << ", " << at / raw.width << ") is 0x"
                      << std::hex << *mismatch.first << ", libpng gives 0x" << *mismatch.second;
      }
    }
  }
}

TEST(PngReaderCorpusTest, PngSuiteDecodesAsLibpng) {
  ExpectSameAsLibpng(fs::path(TARVELIN_CORPORA) / "pngsuite", 162);
}

TEST(PngReaderCorpusTest, GoTestdataDecodesAsLibpng) {
  ExpectSameAsLibpng(fs::path(TARVELIN_CORPORA) / "go-png-testdata", 35);
}

// The reason in parentheses is appended to this by each case, after the line break.
const std::string kUnsupported =
    "This \"Portable Network Graphics\" image is not supported or it might be invalid.\n";
const std::string kSignature =
    "The file being read is not a valid \"Portable Network Graphics\" image because it contains "
    "an invalid header. This file may be corrupted, try obtaining it again";
const std::string kCrc =
    "This \"Portable Network Graphics\" image is not valid because it contains invalid pieces of "
    "data (crc error)";

TEST(PngReaderCorpusTest, CorruptImagesFailWithTheirMessage) {
  const struct {
    const char* file;
    std::string message;
  } cases[] = {
      {"xs1n0g01.png", kSignature},
      {"xs2n0g01.png", kSignature},
      {"xs4n0g01.png", kSignature},
      {"xs7n0g01.png", kSignature},
      {"xcrn0g04.png", kSignature},
      {"xlfn0g04.png", kSignature},
      {"xc1n0g08.png", kUnsupported + "(invalid colour type 1)"},
      {"xc9n2c08.png", kUnsupported + "(invalid colour type 9)"},
      {"xd0n2c08.png", kUnsupported + "(invalid bit depth 0 for colour type 2)"},
      {"xd3n2c08.png", kUnsupported + "(invalid bit depth 3 for colour type 2)"},
      {"xd9n2c08.png", kUnsupported + "(invalid bit depth 99 for colour type 2)"},
      {"xdtn0g01.png", "This \"Portable Network Graphics\" image contains no data."},
      {"xhdn0g08.png", kCrc},
      {"xcsn0g01.png", kCrc},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const Bytes file = ReadFile(fs::path(TARVELIN_CORPORA) / "pngsuite" / c.file);
    RawImage raw;
    // Confirms that libpng rejects the file as well, so that the reader is not stricter than the
    // reference here.
    EXPECT_FALSE(ReadWithLibpng(file, raw));
    try {
      DecodePng(file);
      ADD_FAILURE() << "decoded";
    } catch (const Error& error) {
      EXPECT_EQ(error.what(), c.message);
    }
  }
}

}  // namespace
}  // namespace tarvelin
