// SPDX-License-Identifier: MIT
#include "gumps/list_moves.h"

namespace tarvelin {

// Lists the ways of moving bytes that the running processor supports, in rising order of
// preference, so that FastestListMoves can take the last.
std::vector<ListMoves> ListMovesHere() {
  std::vector<ListMoves> ways = {ListMoves::kInWords};
#ifdef TARVELIN_BYTE_SHUFFLES
  static const bool has_shuffles = __builtin_cpu_supports("ssse3");
  static const bool has_permutes = __builtin_cpu_supports("avx512f") &&
                                   __builtin_cpu_supports("avx512bw") &&
                                   __builtin_cpu_supports("avx512vbmi");
  if (has_shuffles) ways.push_back(ListMoves::kByShuffles);
  if (has_permutes) ways.push_back(ListMoves::kByPermutes);
#endif
  return ways;
}

ListMoves FastestListMoves() {
  // back() is valid because kInWords is in every list; the choice is made once.
  static const ListMoves fastest = ListMovesHere().back();
  return fastest;
}

}  // namespace tarvelin
