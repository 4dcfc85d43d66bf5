// SPDX-License-Identifier: MIT
#include "gumps/list_moves.h"

namespace tarvelin {

ListMoves FastestListMoves() {
#ifdef TARVELIN_BYTE_SHUFFLES
  static const bool has_shuffles = __builtin_cpu_supports("ssse3");
  if (has_shuffles) return ListMoves::kByShuffles;
#endif
  return ListMoves::kInWords;
}

}  // namespace tarvelin
