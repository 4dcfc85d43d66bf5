// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace tarvelin {

// A list of 64-bit hashes grouped by their top bits for lookups: the hashes of
// names are spread evenly, so a lookup looks at a few, and grouping is two
// passes where sorting is many.
class HashBuckets {
 public:
  explicit HashBuckets(std::vector<std::uint64_t> hashes);

  // The first i with hashes[i] == hash; nothing when there is none.
  std::optional<std::uint32_t> Find(std::uint64_t hash) const;

 private:
  std::size_t GroupOf(std::uint64_t hash) const;

  std::vector<std::uint64_t> hashes_;
  // Indices into hashes_ grouped by the top bits_ bits of their hash, in order
  // within a group; group g is by_hash_[starts_[g]] up to by_hash_[starts_[g + 1]].
  std::vector<std::uint32_t> by_hash_;
  std::vector<std::uint32_t> starts_;
  int bits_ = 0;
};

}  // namespace tarvelin
