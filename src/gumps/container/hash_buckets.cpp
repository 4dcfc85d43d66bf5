// SPDX-License-Identifier: MIT
#include "gumps/container/hash_buckets.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace tarvelin {

HashBuckets::HashBuckets(std::vector<std::uint64_t> hashes) : hashes_(std::move(hashes)) {
  // Two to four hashes a group.
  bits_ = std::clamp(static_cast<int>(std::bit_width(hashes_.size())) - 2, 0, 22);
  const std::size_t groups = std::size_t{1} << bits_;
  starts_.assign(groups + 1, 0);
  for (const std::uint64_t hash : hashes_) ++starts_[GroupOf(hash)];
  for (std::size_t g = 1; g < groups; ++g) starts_[g] += starts_[g - 1];
  starts_[groups] = static_cast<std::uint32_t>(hashes_.size());
  // Each group's end moves down to its start as its hashes go in from the
  // last, which leaves them in order.
  by_hash_.resize(hashes_.size());
  for (auto i = static_cast<std::uint32_t>(hashes_.size()); i-- > 0;) {
    by_hash_[--starts_[GroupOf(hashes_[i])]] = i;
  }
}

std::size_t HashBuckets::GroupOf(std::uint64_t hash) const {
  return bits_ == 0 ? 0 : static_cast<std::size_t>(hash >> (64 - bits_));
}

std::optional<std::uint32_t> HashBuckets::Find(std::uint64_t hash) const {
  const std::size_t group = GroupOf(hash);
  for (std::uint32_t i = starts_[group]; i < starts_[group + 1]; ++i) {
    if (hashes_[by_hash_[i]] == hash) return by_hash_[i];
  }
  return std::nullopt;
}

}  // namespace tarvelin
