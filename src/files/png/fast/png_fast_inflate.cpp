// SPDX-License-Identifier: MIT
#include "files/png/fast/png_fast_inflate.h"

#include <isa-l/igzip_lib.h>
#include <libdeflate.h>

#include <algorithm>
#include <climits>

#include "files/png/png_chunk_reader.h"

namespace tarvelin {

namespace {

// The zlib header checks that zlib itself makes: method deflate, a window of at
// most 32 KiB, the check bits, and no preset dictionary.
bool IsPlainZlibHeader(const std::uint8_t (&header)[2]) {
  const unsigned cmf = header[0];
  const unsigned flg = header[1];
  return (cmf * 256 + flg) % 31 == 0 && (cmf & 0x0F) == 8 && (cmf >> 4) <= 7 && (flg & 0x20) == 0;
}

}  // namespace

bool InflateWholeImageData(std::span<const std::uint8_t> stream, std::span<std::uint8_t> out) {
  constexpr std::size_t kHeader = 2;
  constexpr std::size_t kChecksum = 4;
  if (stream.size() < kHeader + kChecksum || stream.size() > UINT32_MAX ||
      out.size() > UINT32_MAX) {
    return false;
  }
  const std::uint8_t header[kHeader] = {stream[0], stream[1]};
  if (!IsPlainZlibHeader(header)) return false;
  const auto state = std::make_unique<inflate_state>();
  isal_inflate_init(state.get());
  state->next_in = const_cast<std::uint8_t*>(stream.data() + kHeader);
  state->avail_in = static_cast<std::uint32_t>(stream.size() - kHeader);
  state->next_out = out.data();
  state->avail_out = static_cast<std::uint32_t>(out.size());
  if (isal_inflate_stateless(state.get()) != ISAL_DECOMP_OK || state->total_out != out.size()) {
    return false;
  }
  // The checksum starts at the byte after the deflate data's last bit.
  const std::size_t checksum_at = static_cast<std::size_t>(state->next_in - stream.data());
  return stream.size() - checksum_at >= kChecksum &&
         ReadPngUint32(stream.data() + checksum_at) ==
             libdeflate_adler32(1, out.data(), out.size());
}

PngFastInflater::PngFastInflater(std::span<std::uint8_t> out)
    : out_(out), isal_(std::make_unique<inflate_state>()) {
  isal_inflate_init(isal_.get());
  // ISA-L takes the deflate data alone: the header is checked here, and the
  // checksum gathered for the caller.
  isal_->crc_flag = ISAL_DEFLATE;
  isal_->next_out = out_.data();
}

PngFastInflater::~PngFastInflater() = default;

bool PngFastInflater::Feed(std::span<const std::uint8_t> piece) {
  while (header_held_ < sizeof header_ && !piece.empty()) {
    header_[header_held_++] = piece.front();
    piece = piece.subspan(1);
    ++fed_;
    if (header_held_ == sizeof header_ && !IsPlainZlibHeader(header_)) failed_ = true;
  }
  if (failed_ || piece.empty()) return !failed_;
  if (ended_) {
    TakeChecksum(piece);
    return true;
  }
  failed_ = !FeedIsal(piece);
  return !failed_;
}

bool PngFastInflater::FeedIsal(std::span<const std::uint8_t> piece) {
  inflate_state& state = *isal_;
  while (!piece.empty()) {
    const auto input = static_cast<std::uint32_t>(std::min<std::size_t>(piece.size(), UINT32_MAX));
    // out may exceed what one call can address; it is handed over in windows.
    if (state.avail_out == 0) {
      state.avail_out =
          static_cast<std::uint32_t>(std::min<std::size_t>(out_.size() - produced_, UINT32_MAX));
    }
    const std::uint32_t room = state.avail_out;
    state.next_in = const_cast<std::uint8_t*>(piece.data());
    state.avail_in = input;
    const int result = isal_inflate(&state);
    const std::size_t made = room - state.avail_out;
    KeepTaken(piece.first(input - state.avail_in));
    produced_ += made;
    fed_ += input - state.avail_in;
    piece = piece.subspan(input - state.avail_in);
    if (result != ISAL_DECOMP_OK) return false;
    if (state.block_state == ISAL_BLOCK_FINISH) {
      ended_ = true;
      if (!GatherTakenChecksum()) return false;
      TakeChecksum(piece);
      return true;
    }
    // No progress, or input left over with no room for it: the stream holds more
    // than the image.
    if ((state.avail_in == input && state.avail_out == room) ||
        (state.avail_in != 0 && produced_ == out_.size()))
      return false;
  }
  return true;
}

void PngFastInflater::KeepTaken(std::span<const std::uint8_t> taken) {
  const std::size_t kept = std::min(taken.size(), kTakenKept);
  std::uint64_t at = fed_ + taken.size() - kept;
  for (const std::uint8_t byte : taken.last(kept)) taken_[at++ % kTakenKept] = byte;
}

bool PngFastInflater::GatherTakenChecksum() {
  static_assert(kTakenKept >= ISAL_DEF_MAX_HDR_SIZE + 8);
  const inflate_state& state = *isal_;
  const std::uint64_t end_bit = (fed_ - static_cast<std::uint64_t>(state.tmp_in_size)) * 8 -
                                static_cast<std::uint64_t>(state.read_in_length);
  // The checksum starts at the byte after the deflate data's last bit.
  std::uint64_t at = (end_bit + 7) / 8;
  if (fed_ - at > kTakenKept) return false;
  for (; at < fed_ && checksum_held_ < checksum_.size(); ++at) {
    checksum_[checksum_held_++] = taken_[at % kTakenKept];
  }
  return true;
}

void PngFastInflater::TakeChecksum(std::span<const std::uint8_t> piece) {
  const std::size_t wanted = std::min(checksum_.size() - checksum_held_, piece.size());
  std::copy_n(piece.begin(), wanted, checksum_.begin() + checksum_held_);
  checksum_held_ += wanted;
}

std::optional<std::uint32_t> PngFastInflater::Finish() {
  if (failed_ || !ended_ || produced_ != out_.size() || checksum_held_ < checksum_.size()) {
    return std::nullopt;
  }
  return ReadPngUint32(checksum_.data());
}

}  // namespace tarvelin
