// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "base/file_bytes.h"

namespace tarvelin {

// The bytes of a PNG file as the chunk reader takes them: whole in memory, or
// read from a file piece by piece so that a large file is never held whole.
class PngByteSource {
 public:
  virtual ~PngByteSource() = default;

  // The file's size in bytes.
  virtual std::uint64_t Size() const = 0;

  // Whether the whole file is in memory, so that spans from Read stay valid.
  virtual bool InMemory() const = 0;

  // The most the reader asks for at once for data it does not keep.
  virtual std::size_t PieceSize() const = 0;

  // The size bytes from offset, which lie inside the file; valid until the next
  // call, or for as long as the source when InMemory(). Raises "Stream read
  // error" when they cannot be read.
  virtual std::span<const std::uint8_t> Read(std::uint64_t offset, std::size_t size) = 0;
};

// A file held in memory, handed out without copying.
class PngMemorySource final : public PngByteSource {
 public:
  explicit PngMemorySource(std::span<const std::uint8_t> file) : file_(file) {}
  std::uint64_t Size() const override { return file_.size(); }
  bool InMemory() const override { return true; }
  std::size_t PieceSize() const override { return file_.size(); }
  std::span<const std::uint8_t> Read(std::uint64_t offset, std::size_t size) override {
    return file_.subspan(offset, size);
  }

 private:
  std::span<const std::uint8_t> file_;
};

// A file read on demand into one buffer of about piece_size bytes (more only for
// a chunk the reader keeps whole).
class PngFileSource final : public PngByteSource {
 public:
  // file must outlive the source; piece_size > 0.
  PngFileSource(const FileBytes& file, std::size_t piece_size)
      : file_(file), piece_size_(piece_size) {}
  std::uint64_t Size() const override { return file_.Size(); }
  bool InMemory() const override { return false; }
  std::size_t PieceSize() const override { return piece_size_; }
  std::span<const std::uint8_t> Read(std::uint64_t offset, std::size_t size) override;

 private:
  const FileBytes& file_;
  std::size_t piece_size_;
  std::vector<std::uint8_t> buffer_;
};

}  // namespace tarvelin
