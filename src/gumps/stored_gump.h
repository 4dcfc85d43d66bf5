// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "gumps/gump_file.h"
#include "gumps/gump_location.h"
#include "gumps/gump_words.h"

namespace tarvelin {

// Reads gump id from art at location and undoes its compression. Raises
// GumpError naming art when the bytes lie outside the file, the compression is
// unknown, the zlib stream is broken or does not inflate to its stated length,
// or the data is malformed (DecodeGumpRows, UndoRankingTransform); and "Stream
// read error" when reading fails.
GumpWords ReadStoredGump(const GumpFile& art, const GumpLocation& location, std::int32_t id);

}  // namespace tarvelin
