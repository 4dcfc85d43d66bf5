// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "base/error.h"

namespace tarvelin {

// The messages the item readers raise, which the user sees exactly.

// A file named .bmp that is no BMP, or a BMP whose header the reader refuses.
inline constexpr const char* kBitmapNotValid = "Bitmap image is not valid";

// "Unknown picture file extension (.<extension>)", extension without its ".".
Error UnknownPictureExtensionError(const std::string& extension);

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
