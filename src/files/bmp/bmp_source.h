// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "base/file_bytes.h"

namespace tarvelin {

// The bytes of a BMP file as the pixel decoders take them: piece by piece, so
// that a file need not be held whole.
class BmpSource {
 public:
  virtual ~BmpSource() = default;

  // The bytes from offset on, count of them or fewer where the file ends; valid
  // until the next call. Raises "Stream read error" when reading fails.
  virtual std::span<const std::uint8_t> Bytes(std::uint64_t offset, std::size_t count) = 0;

  // How many bytes a decoder should ask for at a time.
  virtual std::size_t PieceBytes() const = 0;
};

// A file already in memory, handed out in one piece.
class BmpMemorySource final : public BmpSource {
 public:
  explicit BmpMemorySource(std::span<const std::uint8_t> file) : file_(file) {}

  std::span<const std::uint8_t> Bytes(std::uint64_t offset, std::size_t count) override;
  std::size_t PieceBytes() const override { return SIZE_MAX; }

 private:
  std::span<const std::uint8_t> file_;
};

// An open file, read a piece at a time into one buffer. Its end is where it
// ended when it was opened; Bytes raises "Stream read error" when it has since
// shrunk below what is asked for.
class BmpFileSource final : public BmpSource {
 public:
  explicit BmpFileSource(const FileBytes& file) : file_(file) {}

  std::span<const std::uint8_t> Bytes(std::uint64_t offset, std::size_t count) override;
  std::size_t PieceBytes() const override { return kPieceBytes; }

 private:
  // Large enough that the reads cost nothing beside the decoding, small enough
  // to be nothing beside the image.
  static constexpr std::size_t kPieceBytes = std::size_t{256} << 10;

  const FileBytes& file_;
  std::vector<std::uint8_t> buffer_;
};

}  // namespace tarvelin
