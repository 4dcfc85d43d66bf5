// SPDX-License-Identifier: MIT
#include "image/bitmap32.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "base/error.h"

namespace tarvelin {

namespace {

// Manages the pixel buffer of TBitmap32 and copies pixels between bitmaps. New buffers come from
// Allocate, which checks the size and obtains the memory before it changes a member, so a raise
// leaves the bitmap as it was. Moves and TakePixels hand the buffer over instead and leave the
// source 0 x 0. A new buffer is undefined until the caller fills it.
std::string SizeText(std::int64_t width, std::int64_t height) {
  return std::to_string(width) + " x " + std::to_string(height);
}

}  // namespace

void CheckImageSize(std::int64_t width, std::int64_t height, std::int64_t max_pixels) {
  // Divides because the product of two large sizes could overflow. Rounding down does no harm:
  // with at most 10 pixels and height 3, the widest allowed is 3.
  if (width > 0 && height > 0 && width > max_pixels / height) {
    throw Error("The image is too large (" + SizeText(width, height) + " pixels); at most " +
                std::to_string(max_pixels) + " pixels are supported");
  }
}

TBitmap32::TBitmap32(const TBitmap32& other)
    : DrawMode(other.DrawMode), MasterAlpha(other.MasterAlpha), OuterColor(other.OuterColor) {
  SetSize(other.width_, other.height_);
  // An empty image may have no buffer, and memcpy must not be given null.
  if (!Empty()) std::memcpy(pixels_.get(), other.pixels_.get(), PixelCount() * sizeof(TColor32));
}

TBitmap32& TBitmap32::operator=(const TBitmap32& other) {
  if (this != &other) {
    // The copy is made first, so when memory runs out this bitmap keeps its pixels.
    TBitmap32 copy(other);
    *this = std::move(copy);
  }
  return *this;
}

TBitmap32::TBitmap32(TBitmap32&& other) noexcept
    : DrawMode(other.DrawMode),
      MasterAlpha(other.MasterAlpha),
      OuterColor(other.OuterColor),
      width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)),
      storage_size_(std::exchange(other.storage_size_, 0)),
      pixels_(std::move(other.pixels_)) {}

TBitmap32& TBitmap32::operator=(TBitmap32&& other) noexcept {
  DrawMode = other.DrawMode;
  MasterAlpha = other.MasterAlpha;
  OuterColor = other.OuterColor;
  TakePixels(std::move(other));
  return *this;
}

TBitmap32 TBitmap32::WithSpareBytes(int width, int height, std::size_t spare_bytes) {
  TBitmap32 bitmap;
  // Negative sizes become 0 here, since Allocate would turn them into huge unsigned ones.
  bitmap.Allocate(std::max(width, 0), std::max(height, 0), spare_bytes);
  return bitmap;
}

void TBitmap32::SetSize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  // At the same size the buffer stays, with its pixels and any spare bytes.
  if (width == width_ && height == height_) return;
  Allocate(width, height, 0);
}

void TBitmap32::Allocate(int width, int height, std::size_t spare_bytes) {
  CheckImageSize(width, height);
  const std::size_t pixel_bytes = static_cast<std::size_t>(width) * height * sizeof(TColor32);
  // A sum past SIZE_MAX asks for SIZE_MAX, which no allocation meets.
  const std::size_t size =
      spare_bytes > SIZE_MAX - pixel_bytes ? SIZE_MAX : pixel_bytes + spare_bytes;
  std::unique_ptr<TColor32[], FreeLargeBuffer> pixels;
  if (size > 0) {
    // Left uninitialised: every caller writes all pixels, and zero-filling a large image costs a
    // pass.
    pixels.reset(static_cast<TColor32*>(AllocateLargeBuffer(size)));
    if (!pixels) {
      throw Error("Not enough memory for an image of " + SizeText(width, height) + " pixels");
    }
  }
  // Nothing from here on raises, so size and buffer change together.
  pixels_ = std::move(pixels);
  width_ = width;
  height_ = height;
  storage_size_ = size;
}

void TBitmap32::Clear(TColor32 c) { std::fill_n(pixels_.get(), PixelCount(), c); }

void TBitmap32::FillRect(int left, int top, int right, int bottom, TColor32 c) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, width_);
  bottom = std::min(bottom, height_);
  for (int y = top; y < bottom; ++y) std::fill(ScanLine(y) + left, ScanLine(y) + right, c);
}

void TBitmap32::Draw(int x, int y, const TBitmap32& source) {
  const int left = std::max(x, 0);
  const int top = std::max(y, 0);
  // Added in 64 bits, as x plus the source's width can pass the range of int.
  const int right = std::min<long long>(width_, static_cast<long long>(x) + source.width_);
  const int bottom = std::min<long long>(height_, static_cast<long long>(y) + source.height_);
  // Without this, the copy below would get a negative length when source lies wholly to one side.
  if (right <= left) return;
  for (int row = top; row < bottom; ++row) {
    // At x = -3, left is 0 and the copy starts at the source's column 3.
    const TColor32* from = source.ScanLine(row - y) + (left - x);
    std::copy(from, from + (right - left), ScanLine(row) + left);
  }
}

void TBitmap32::TakePixels(TBitmap32&& source) noexcept {
  if (this == &source) return;
  width_ = std::exchange(source.width_, 0);
  height_ = std::exchange(source.height_, 0);
  // Spare bytes move with the buffer, so Storage() still spans all of it.
  storage_size_ = std::exchange(source.storage_size_, 0);
  pixels_ = std::move(source.pixels_);
}

void MakeOpaque(TBitmap32& bitmap) {
  TColor32* pixel = bitmap.Bits();
  for (std::size_t i = 0, n = bitmap.PixelCount(); i < n; ++i) pixel[i] = MakeOpaque(pixel[i]);
}

}  // namespace tarvelin
