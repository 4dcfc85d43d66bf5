// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "files/byte_source.h"

namespace tarvelin::testing {

// A file read in pieces of a few bytes into one buffer, as from disk: a piece
// used after the next read shows as wrong pixels.
class FewBytesSource final : public ByteSource {
 public:
  explicit FewBytesSource(const std::vector<std::uint8_t>& file, std::size_t piece_size = 3)
      : file_(file), piece_size_(piece_size) {}
  std::uint64_t Size() const override { return file_.size(); }
  bool InMemory() const override { return false; }
  std::size_t PieceSize() const override { return piece_size_; }
  std::span<const std::uint8_t> Read(std::uint64_t offset, std::size_t size) override {
    buffer_.assign(file_.begin() + offset, file_.begin() + offset + size);
    return buffer_;
  }
  std::unique_ptr<ByteSource> SecondSource() const override {
    return std::make_unique<FewBytesSource>(file_, piece_size_);
  }

 private:
  const std::vector<std::uint8_t>& file_;
  std::size_t piece_size_;
  std::vector<std::uint8_t> buffer_;
};

}  // namespace tarvelin::testing
