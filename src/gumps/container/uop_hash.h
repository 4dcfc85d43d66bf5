// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tarvelin {

// The two results of Bob Jenkins' lookup3 hashlittle2.
struct HashPair {
  std::uint32_t c;  // the primary result
  std::uint32_t b;
};

// hashlittle2 of bytes with both initial values 0.
HashPair HashLittle2(std::span<const std::uint8_t> bytes);

// The name of gump id's entry in a UOP container: "build/gumpartlegacymul/" and
// id in decimal with at least eight digits, then ".tga".
std::string GumpEntryName(std::int32_t id);

// The 64-bit hash a UOP container files an entry under: (b << 32) | c of the name.
std::uint64_t UopNameHash(const std::string& name);

}  // namespace tarvelin
