// SPDX-License-Identifier: MIT
// Arbitrary bytes as inflated compression-3 gump data: undoing the ranking
// transform may fail with an Error, but must never crash or read outside, and
// every way of moving its lists, with no thread beside, one or two, must give
// the same bytes or the same error.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "base/error.h"
#include "gumps/beside_thread.h"
#include "gumps/ranking_transform.h"

namespace {

struct Outcome {
  std::vector<std::uint8_t> bytes;
  std::string error;
  bool operator==(const Outcome&) const = default;
};

Outcome Undo(const std::uint8_t* data, std::size_t size, tarvelin::ListMoves moves,
             std::span<tarvelin::BesideThread* const> beside) {
  static const std::string path = "fuzz.uop";
  try {
    return {tarvelin::UndoRankingTransform(std::vector<std::uint8_t>(data, data + size), {path, 0},
                                           moves, nullptr, beside),
            {}};
  } catch (const tarvelin::Error& error) {
    return {{}, error.what()};
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::vector<tarvelin::ListMoves> ways = tarvelin::ListMovesHere();
  // One and two threads beside.
  static const std::array<tarvelin::BesideThread*, 2> beside = [] {
    std::array<tarvelin::BesideThread*, 2> threads;
    for (tarvelin::BesideThread*& thread : threads) {
      thread = new tarvelin::BesideThread;
      thread->TryAcquire();
    }
    return threads;
  }();
  const Outcome outcome = Undo(data, size, ways.front(), {});
  for (const tarvelin::ListMoves moves : ways) {
    if (moves != ways.front() && !(Undo(data, size, moves, {}) == outcome)) std::abort();
    for (const std::size_t threads : {1, 2}) {
      if (!(Undo(data, size, moves, std::span(beside).first(threads)) == outcome)) std::abort();
    }
  }
  return 0;
}
