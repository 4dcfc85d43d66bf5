// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "image/bitmap32.h"
#include "support/client_writer.h"

namespace tarvelin::testing {

// Writes tiledata.mul into dir with a shirt, pants, a robe, long hair and a
// cloak, and adds their gumps to entries: the men's cut from the man's body,
// the women's from the woman's.
void AddDemoWearables(const std::string& dir, const TBitmap32& man, const TBitmap32& woman,
                      std::vector<UopEntry>& entries);

}  // namespace tarvelin::testing
