// SPDX-License-Identifier: MIT
#include "files/png/png_writer.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstring>

#include "base/error.h"
#include "base/safe_file_writer.h"

namespace tarvelin {

namespace {

// Where libpng's output and its error text go. Plain data: libpng's errors
// unwind by longjmp, which must skip no destructor.
struct PngSink {
  std::vector<std::uint8_t>* bytes;
  char message[128];
};

// Called from libpng's C frames: an exception must not pass through them, so a
// failed append becomes a libpng error once the exception is gone.
void AppendBytes(png_structp png, png_bytep data, std::size_t length) {
  auto* sink = static_cast<PngSink*>(png_get_io_ptr(png));
  bool failed = false;
  try {
    sink->bytes->insert(sink->bytes->end(), data, data + length);
  } catch (...) {
    failed = true;
  }
  if (failed) png_error(png, "out of memory");
}

void FlushNothing(png_structp) {}

void KeepError(png_structp png, png_const_charp message) {
  auto* sink = static_cast<PngSink*>(png_get_error_ptr(png));
  std::strncpy(sink->message, message, sizeof sink->message - 1);
  sink->message[sizeof sink->message - 1] = '\0';
  png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

// libpng's steps from the header to the end. Holds no object with a destructor,
// since an error returns here by longjmp. Returns false on such an error.
bool WriteRows(png_structp png, png_infop info, const TBitmap32& bitmap, PngChannels channels,
               png_bytepp rows, PngSink* sink) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, sink, AppendBytes, FlushNothing);
  // Any bitmap the program can hold may be written, however wide or tall.
  png_set_user_limits(png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
  // Speed over size: a batch writes hundreds of files and a sheet millions of
  // pixels. Unfiltered rows at the fastest level take a third of the default's
  // time, and on sheets (flat ground, repeated tiles) come out no larger than
  // with the filter search.
  png_set_compression_level(png, Z_BEST_SPEED);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_IHDR(png, info, static_cast<png_uint_32>(bitmap.Width()),
               static_cast<png_uint_32>(bitmap.Height()), 8,
               channels == PngChannels::kRgba ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
  png_write_info(png, info);
  // The bitmap's bytes are blue, green, red, alpha; libpng reorders them and,
  // for RGB, drops the fourth byte as it writes.
  png_set_bgr(png);
  if (channels == PngChannels::kRgb) png_set_filler(png, 0, PNG_FILLER_AFTER);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  return true;
}

Error EncodeError(const TBitmap32& bitmap, const char* cause) {
  return Error("Cannot encode the image of " + std::to_string(bitmap.Width()) + " x " +
               std::to_string(bitmap.Height()) + " pixels as PNG (" + cause + ")");
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const TBitmap32& bitmap, PngChannels channels) {
  if (bitmap.Empty()) throw Error("Cannot write an empty image as PNG");
  std::vector<png_bytep> rows(static_cast<std::size_t>(bitmap.Height()));
  for (int y = 0; y < bitmap.Height(); ++y) {
    // libpng reads the rows only; its interface takes them as non-const.
    rows[y] = reinterpret_cast<png_bytep>(const_cast<TColor32*>(bitmap.ScanLine(y)));
  }
  std::vector<std::uint8_t> bytes;
  bytes.reserve(bitmap.PixelCount() + 1024);
  PngSink sink{&bytes, {}};

  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &sink, KeepError, IgnoreWarning);
  if (png == nullptr) throw EncodeError(bitmap, "out of memory");
  png_infop info = png_create_info_struct(png);
  const bool written =
      info != nullptr && WriteRows(png, info, bitmap, channels, rows.data(), &sink);
  png_destroy_write_struct(&png, &info);
  if (!written) throw EncodeError(bitmap, info == nullptr ? "out of memory" : sink.message);
  return bytes;
}

void WritePngFile(const TBitmap32& bitmap, const std::string& path, PngChannels channels) {
  const std::vector<std::uint8_t> bytes = EncodePng(bitmap, channels);
  const BytePiece pieces[] = {bytes};
  WriteFileSafely(path, pieces);
}

}  // namespace tarvelin
