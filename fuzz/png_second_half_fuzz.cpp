// SPDX-License-Identifier: MIT
// Feeds arbitrary zlib streams to the PNG reader's inflater with and without the
// second half inflated beside it: the two must agree on the outcome, and on every
// byte when the stream inflates, never crash, hang or read outside the input.
// The input: three bytes of the inflated size, two of the size of the pieces the
// stream comes in, then the stream.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <vector>

#include "files/png/png_fast_inflate.h"
#include "files/png/png_second_half.h"

namespace {

constexpr std::size_t kSizesBytes = 5;

struct Outcome {
  tarvelin::FastInflate result;
  std::vector<std::uint8_t> out;
  bool operator==(const Outcome&) const = default;
};

Outcome Inflate(const std::vector<std::span<const std::uint8_t>>& pieces, std::size_t out_size,
                bool beside) {
  std::vector<std::uint8_t> out(out_size);
  tarvelin::PngFastInflater inflater(out);
  std::optional<tarvelin::PngSecondHalfInflater> second;
  if (beside) {
    second.emplace(pieces, out_size);
    inflater.ShareWith(*second, [](std::size_t) {});
  }
  for (const auto& piece : pieces) {
    if (!inflater.Feed(piece)) break;
  }
  const tarvelin::FastInflate result = inflater.Finish();
  if (result != tarvelin::FastInflate::kDone) out.clear();
  return {result, out};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < kSizesBytes) return 0;
  const std::size_t out_size = std::size_t{data[0]} << 16 | std::size_t{data[1]} << 8 | data[2];
  const std::size_t piece_size = 1 + (std::size_t{data[3]} << 8 | data[4]);
  if (out_size == 0) return 0;
  const std::span<const std::uint8_t> stream(data + kSizesBytes, size - kSizesBytes);
  std::vector<std::span<const std::uint8_t>> pieces;
  for (std::size_t at = 0; at < stream.size(); at += piece_size) {
    pieces.push_back(stream.subspan(at, std::min(piece_size, stream.size() - at)));
  }
  if (Inflate(pieces, out_size, true) != Inflate(pieces, out_size, false)) std::abort();
  return 0;
}
