// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "base/file_bytes.h"

namespace tarvelin {

// The bytes of an image file as the readers take them: whole in memory, or read
// from the file piece by piece so that a large file is never held whole.
class ByteSource {
 public:
  virtual ~ByteSource() = default;

  // The file's size in bytes.
  virtual std::uint64_t Size() const = 0;

  // Whether the whole file is in memory, so that spans from Read stay valid.
  virtual bool InMemory() const = 0;

  // The most a reader should ask for at once for data it does not keep.
  virtual std::size_t PieceSize() const = 0;

  // The size bytes from offset, which lie inside the file; valid until the next
  // call, or for as long as the source when InMemory(). Raises "Stream read
  // error" when they cannot be read (a file that shrank since it was opened).
  virtual std::span<const std::uint8_t> Read(std::uint64_t offset, std::size_t size) = 0;

  // Another source of the same bytes, for a second thread to read beside this
  // one's.
  virtual std::unique_ptr<ByteSource> SecondSource() const = 0;

  // As Read, for count bytes or fewer where the file ends; empty from its end on.
  std::span<const std::uint8_t> ReadUpTo(std::uint64_t offset, std::size_t count);
};

// A file held in memory, handed out without copying, any amount at once.
class MemoryByteSource final : public ByteSource {
 public:
  explicit MemoryByteSource(std::span<const std::uint8_t> file) : file_(file) {}
  std::uint64_t Size() const override { return file_.size(); }
  bool InMemory() const override { return true; }
  std::size_t PieceSize() const override { return SIZE_MAX; }
  std::span<const std::uint8_t> Read(std::uint64_t offset, std::size_t size) override {
    return file_.subspan(offset, size);
  }
  std::unique_ptr<ByteSource> SecondSource() const override {
    return std::make_unique<MemoryByteSource>(file_);
  }

 private:
  std::span<const std::uint8_t> file_;
};

// Large enough that the reads cost nothing beside the decoding, small enough to
// be nothing beside the image.
inline constexpr std::size_t kFilePieceSize = std::size_t{256} << 10;

// A file read on demand into one buffer of about piece_size bytes (more only
// for what a reader asks for whole). Each read from the file takes piece_size
// bytes or the rest of the file, so that a reader asking for a chunk's few bytes
// at a time is served from memory: a small file takes one read. The file's end
// is where it was when it was opened.
class FileByteSource final : public ByteSource {
 public:
  // file must outlive the source; piece_size > 0.
  explicit FileByteSource(const FileBytes& file, std::size_t piece_size = kFilePieceSize)
      : file_(file), piece_size_(piece_size) {}
  std::uint64_t Size() const override { return file_.Size(); }
  bool InMemory() const override { return false; }
  std::size_t PieceSize() const override { return piece_size_; }
  std::span<const std::uint8_t> Read(std::uint64_t offset, std::size_t size) override;
  std::unique_ptr<ByteSource> SecondSource() const override {
    return std::make_unique<FileByteSource>(file_, piece_size_);
  }

 private:
  const FileBytes& file_;
  std::size_t piece_size_;
  // The file's bytes from buffer_offset_ on, buffer_length_ of them; the
  // buffer only grows.
  std::uint64_t buffer_offset_ = 0;
  std::size_t buffer_length_ = 0;
  std::vector<std::uint8_t> buffer_;
};

}  // namespace tarvelin
