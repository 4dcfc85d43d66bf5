// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "colour/error.h"

namespace tarvelin {

// The failures of the PNG reader that carry a fixed message.
enum class PngFault {
  kInvalidSignature,
  kIhdrCorrupt,
  kTooLarge,
  kUnknownCompression,
  kUnknownInterlace,
  kCrcError,
  kUnknownCriticalChunk,
  kUnexpectedEnd,
  kNoImageData,
  kMissingImageParts,
  kInvalidPalette,
  kOutOfMemory,
};

// The error for fault, with its user-visible message.
Error PngError(PngFault fault);

// "This "Portable Network Graphics" image is not supported or it might be invalid."
// with the cause in parentheses on a second line.
Error PngUnsupportedError(std::string_view cause);

// The invalid compressed data error, its second line describing zlib's result code.
Error PngInflateError(int zlib_result);

}  // namespace tarvelin
