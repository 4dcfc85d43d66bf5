// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the PNG reader: it must fail with Error or decode,
// never crash, hang or read outside the input, and its fast path, on the file in
// memory and read in small pieces, must give the streaming reference's pixels or
// nothing, and never raise. Each input is tried as it is and again with every chunk's CRC
// made right, so that mutations reach past the CRC check into the header, the
// palette, the inflater and the filters.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/error.h"
#include "files/byte_source.h"
#include "files/png/fast/png_decode_fast.h"
#include "files/png/png_decode_streaming.h"
#include "files/png/png_reader.h"
#include "fuzz_limits.h"

namespace {

constexpr std::size_t kSignatureSize = 8;

std::uint32_t ReadUint32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         std::uint32_t{p[3]};
}

std::vector<std::uint8_t> WithRightCrcs(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> file(data, data + size);
  std::size_t at = kSignatureSize;
  while (size >= at + 12) {
    const std::size_t length = ReadUint32(&file[at]);
    if (size - at - 12 < length) break;
    const std::uint32_t crc = static_cast<std::uint32_t>(crc32(0, &file[at + 4], length + 4));
    for (int i = 0; i < 4; ++i)
      file[at + 8 + length + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
    at += 12 + length;
  }
  return file;
}

// The file in memory, handed out in pieces of a few bytes copied into one buffer.
class SmallPieces final : public tarvelin::ByteSource {
 public:
  SmallPieces(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::uint64_t Size() const override { return size_; }
  bool InMemory() const override { return false; }
  std::size_t PieceSize() const override { return 7; }
  std::span<const std::uint8_t> Read(std::uint64_t offset, std::size_t size) override {
    buffer_.assign(data_ + offset, data_ + offset + size);
    return buffer_;
  }
  std::unique_ptr<tarvelin::ByteSource> SecondSource() const override {
    return std::make_unique<SmallPieces>(data_, size_);
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::vector<std::uint8_t> buffer_;
};

// The pixels, or the message of the failure.
struct Outcome {
  std::vector<tarvelin::TColor32> pixels;
  std::string error;
  bool operator==(const Outcome&) const = default;
};

Outcome PixelsOf(const tarvelin::TBitmap32& picture) {
  return {{picture.Bits(), picture.Bits() + picture.PixelCount()}, ""};
}

void Decode(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> file(data, size);
  Outcome reference;
  try {
    reference = PixelsOf(tarvelin::DecodePngStreaming(file, tarvelin::kFuzzMaxPixels));
  } catch (const tarvelin::Error& error) {
    reference.error = error.what();
  }
  tarvelin::MemoryByteSource memory(file);
  SmallPieces pieces(data, size);
  for (tarvelin::ByteSource* source :
       {static_cast<tarvelin::ByteSource*>(&memory), static_cast<tarvelin::ByteSource*>(&pieces)}) {
    // Passing the file over is always allowed; any other picture never is.
    const std::optional<tarvelin::TBitmap32> fast =
        tarvelin::DecodePngFast(*source, tarvelin::kFuzzMaxPixels);
    if (fast && PixelsOf(*fast) != reference) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Decode(data, size);
  const std::vector<std::uint8_t> fixed = WithRightCrcs(data, size);
  Decode(fixed.data(), fixed.size());
  return 0;
}
