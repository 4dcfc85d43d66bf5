// SPDX-License-Identifier: MIT
#include "files/reader_messages.h"

#include <zlib.h>
#include <string>

namespace tarvelin {

namespace {

// Holds the texts the user sees when a picture cannot be read, and wraps them in Error objects.
// PngError looks up a fixed sentence by fault, while the other functions build theirs around a
// cause, a zlib result code or a file extension. The functions return the error and leave throwing
// to the caller. ZlibDescription serves PngInflateError alone; a code without a case, Z_OK
// included, is shown by number, so 0 gives "unknown error (0)".
std::string ZlibDescription(int result) {
  switch (result) {
    case Z_NEED_DICT:
      return "need dictionary (2)";
    case Z_STREAM_END:
      return "stream end (1)";
    case Z_ERRNO:
      return "file error (-1)";
    case Z_STREAM_ERROR:
      return "stream error (-2)";
    case Z_DATA_ERROR:
      return "data error (-3)";
    case Z_MEM_ERROR:
      return "insufficient memory (-4)";
    case Z_BUF_ERROR:
      return "buffer error (-5)";
    case Z_VERSION_ERROR:
      return "incompatible version (-6)";
    default:
      return "unknown error (" + std::to_string(result) + ")";
  }
}

// The switch has no default, which lets a compiler warn when a new PngFault lacks its text. The
// returned pointers refer to string literals and stay valid for the whole run.
const char* Message(PngFault fault) {
  switch (fault) {
    case PngFault::kInvalidSignature:
      return "The file being read is not a valid \"Portable Network Graphics\" image because it "
             "contains an invalid header. This file may be corrupted, try obtaining it again";
    case PngFault::kIhdrCorrupt:
      return "The \"Portable Network Graphics\" image could not be loaded because one of its main "
             "piece of data (ihdr) might be corrupted";
    // The limit is written into the sentence, so it has to change together with the check that
    // raises this fault.
    case PngFault::kTooLarge:
      return "This \"Portable Network Graphics\" image is not supported because either its width "
             "or height exceeds the maximum size of 65535 pixels.";
    case PngFault::kUnknownCompression:
      return "This \"Portable Network Graphics\" image is encoded with an unknown compression "
             "scheme which could not be decoded.";
    case PngFault::kUnknownInterlace:
      return "This \"Portable Network Graphics\" image uses an unknown interlace scheme which "
             "could not be decoded.";
    case PngFault::kCrcError:
      return "This \"Portable Network Graphics\" image is not valid because it contains invalid "
             "pieces of data (crc error)";
    case PngFault::kUnknownCriticalChunk:
      return "This \"Portable Network Graphics\" image contains an unknown critical part which "
             "could not be decoded.";
    case PngFault::kUnexpectedEnd:
      return "This \"Portable Network Graphics\" image is invalid because the decoder found an "
             "unexpected end of the file.";
    case PngFault::kNoImageData:
      return "This \"Portable Network Graphics\" image contains no data.";
    case PngFault::kMissingImageParts:
      return "This \"Portable Network Graphics\" image is invalid because it has missing image "
             "parts.";
    case PngFault::kInvalidPalette:
      return "The \"Portable Network Graphics\" image contains an invalid palette.";
    case PngFault::kOutOfMemory:
      return "Not enough memory to decode this \"Portable Network Graphics\" image";
  }
  // Reached only by a value that is none of the enumerators; the error then has an empty message.
  return "";
}

}  // namespace

Error PngError(PngFault fault) { return Error(Message(fault)); }

// The cause goes in without parentheses: "invalid filter type 5" becomes the second line "(invalid
// filter type 5)".
Error PngUnsupportedError(std::string_view cause) {
  return Error(
      "This \"Portable Network Graphics\" image is not supported or it might be invalid.\n(" +
      std::string(cause) + ")");
}

// For Z_DATA_ERROR the second line reads " Description: data error (-3)", with the space that
// follows the line break.
Error PngInflateError(int zlib_result) {
  return Error(
      "Could not decompress the image because it contains invalid compressed data.\n "
      "Description: " +
      ZlibDescription(zlib_result));
}

// The dot is added here, so "tga" shows as "(.tga)" while ".tga" would show two dots.
Error UnknownPictureExtensionError(const std::string& extension) {
  return Error("Unknown picture file extension (." + extension + ")");
}

}  // namespace tarvelin
