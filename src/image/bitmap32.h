// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "colour/colour32.h"
#include "image/draw_mode.h"
#include "image/large_buffer.h"

namespace tarvelin {

// The most pixels an image may have (16384 x 16384): far more than any item art,
// and small enough that a hostile header cannot make the program allocate without bound.
inline constexpr std::int64_t kMaxPixels = std::int64_t{16384} * 16384;

// A 32-bit image: width x height pixels, row after row from the top, no gaps.
// Copying copies the size, the pixels and the drawing properties.
class TBitmap32 {
 public:
  TBitmap32() = default;
  TBitmap32(int width, int height) { SetSize(width, height); }
  TBitmap32(const TBitmap32& other);
  TBitmap32& operator=(const TBitmap32& other);
  TBitmap32(TBitmap32&& other) noexcept;
  TBitmap32& operator=(TBitmap32&& other) noexcept;
  ~TBitmap32() = default;

  // A bitmap of width x height pixels, left undefined, whose buffer runs on for
  // spare_bytes bytes past the last pixel: room for a reader to place its input
  // in the same memory and turn it into pixels there. Copies do not carry the
  // spare bytes, nor does SetSize to another size. Raises as SetSize.
  static TBitmap32 WithSpareBytes(int width, int height, std::size_t spare_bytes);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }
  std::size_t PixelCount() const { return static_cast<std::size_t>(width_) * height_; }

  // Changes the size. The pixels are left undefined when the size changes (fill them).
  // Raises Error when width x height exceeds kMaxPixels or the memory cannot be had;
  // the bitmap is then unchanged. Negative sizes count as 0.
  void SetSize(int width, int height);

  // Takes the size (as SetSize) and the drawing properties of source, not its
  // pixels: the start of a pass that writes every pixel from source's.
  void SetShapeOf(const TBitmap32& source) {
    SetSize(source.Width(), source.Height());
    DrawMode = source.DrawMode;
    MasterAlpha = source.MasterAlpha;
    OuterColor = source.OuterColor;
  }

  TColor32* Bits() { return pixels_.get(); }
  const TColor32* Bits() const { return pixels_.get(); }
  TColor32* ScanLine(int y) { return pixels_.get() + static_cast<std::size_t>(y) * width_; }
  const TColor32* ScanLine(int y) const {
    return pixels_.get() + static_cast<std::size_t>(y) * width_;
  }
  TColor32 Pixel(int x, int y) const { return ScanLine(y)[x]; }
  void SetPixel(int x, int y, TColor32 c) { ScanLine(y)[x] = c; }
  // The whole buffer as bytes: the pixels, then any spare bytes (WithSpareBytes).
  std::span<std::uint8_t> Storage() {
    return {reinterpret_cast<std::uint8_t*>(pixels_.get()), storage_size_};
  }

  // Sets every pixel to c.
  void Clear(TColor32 c);
  // Fills columns left..right-1 and rows top..bottom-1 with c, clipped to the bitmap.
  void FillRect(int left, int top, int right, int bottom, TColor32 c);
  // Copies source pixel for pixel with its top-left pixel at (x, y), clipped.
  void Draw(int x, int y, const TBitmap32& source);

  // Takes the size and pixels of source, keeping this bitmap's drawing
  // properties: what reading a file into a bitmap does. Source is left empty.
  void TakePixels(TBitmap32&& source) noexcept;

  // The drawing properties.
  TDrawMode DrawMode = TDrawMode::dmOpaque;
  std::uint8_t MasterAlpha = 255;
  TColor32 OuterColor = 0;

 private:
  // Replaces the pixels with an undefined buffer for width x height pixels and spare_bytes more.
  void Allocate(int width, int height, std::size_t spare_bytes);

  int width_ = 0;
  int height_ = 0;
  std::size_t storage_size_ = 0;
  std::unique_ptr<TColor32[], FreeLargeBuffer> pixels_;
};

// Gives every pixel of bitmap alpha 255.
void MakeOpaque(TBitmap32& bitmap);

// Raises the error for an image of width x height pixels that exceeds max_pixels
// (the program's own limit unless a caller such as a fuzz target sets a smaller
// one), if it does.
void CheckImageSize(std::int64_t width, std::int64_t height, std::int64_t max_pixels = kMaxPixels);

}  // namespace tarvelin
