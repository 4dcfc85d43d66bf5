// SPDX-License-Identifier: MIT
#include "gumps/stream_parts.h"

#include <functional>
#include <utility>
#include <vector>

#include "gumps/beside_thread.h"

namespace tarvelin {

namespace {

// From this many bytes on, the parts on threads beside save more than handing
// them over costs.
constexpr std::size_t kPartsFrom = 16 * 1024;

}  // namespace

// The first part keeps 1.3 / parts of the stream and the others share the
// rest: the later parts hold the ranks of the rarer values, whose places lie
// further back and take longer, and the threads beside start a little later.
StreamInParts::StreamInParts(std::span<std::uint8_t> stream, ListMoves moves,
                             std::span<BesideThread* const> beside)
    : moves_(moves), stream_size_(stream.size()) {
  if (beside.empty() || stream.size() < kPartsFrom) {
    UndoMoveToFront(stream, moves);
    undone_ = stream.size();
    return;
  }
  const std::size_t first_size = stream.size() * 13 / (10 * (beside.size() + 1));
  const std::size_t other_size = (stream.size() - first_size) / beside.size();
  parts_.resize(beside.size());
  // All made before any runs: none may be left running on parts freed as this
  // raises.
  std::vector<std::function<void()>> jobs;
  for (std::size_t k = 0; k < beside.size(); ++k) {
    const std::size_t start = first_size + k * other_size;
    parts_[k].bytes =
        k + 1 < beside.size() ? stream.subspan(start, other_size) : stream.subspan(start);
    jobs.emplace_back(
        [&part = parts_[k], moves] { part.list = UndoMoveToFront(part.bytes, moves); });
  }
  for (std::size_t k = 0; k < beside.size(); ++k) beside[k]->Run(std::move(jobs[k]));
  beside_ = beside;
  list_ = UndoMoveToFront(stream.first(first_size), moves);
  undone_ = first_size;
}

StreamInParts::~StreamInParts() {
  for (BesideThread* thread : beside_) thread->Wait();
}

void StreamInParts::Join() {
  for (std::size_t k = 0; k < beside_.size(); ++k) {
    beside_[k]->Wait();
    FollowList(parts_[k].bytes, list_, moves_);
    FollowList(parts_[k].list, list_, moves_);
    list_ = parts_[k].list;
  }
  beside_ = {};
  undone_ = stream_size_;
}

}  // namespace tarvelin
