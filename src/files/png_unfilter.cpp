// SPDX-License-Identifier: MIT
#include "files/png_unfilter.h"

#include <cstdlib>
#include <string>

#include "files/png_errors.h"

namespace tarvelin {

namespace {

// Undoes PNG's row filters in place: UnfilterRow picks a helper by the row's filter byte, and the
// helper adds a prediction from bytes already restored. Bytes must therefore be handled left to
// right, and previous must already be unfiltered. Sums wrap modulo 256, so 200 + 100 gives 44. A
// null previous stands for a row of zeros.
enum Filter : std::uint8_t { kNone = 0, kSub = 1, kUp = 2, kAverage = 3, kPaeth = 4 };

std::uint8_t PaethPredictor(int a, int b, int c) {
  // These are the distances from a + b - c to a, b and c, simplified. For a = 10, b = 20, c = 12
  // they are 8, 2 and 6, so b is chosen.
  const int pa = std::abs(b - c);
  const int pb = std::abs(a - c);
  const int pc = std::abs(a + b - 2 * c);
  // Ties go to a, then b, then c; another order would decode different bytes.
  if (pa <= pb && pa <= pc) return static_cast<std::uint8_t>(a);
  return static_cast<std::uint8_t>(pb <= pc ? b : c);
}

void UnfilterSub(std::uint8_t* row, std::size_t size, std::size_t stride) {
  // The first stride bytes have no pixel to their left and stay as stored.
  for (std::size_t i = stride; i < size; ++i)
    row[i] = static_cast<std::uint8_t>(row[i] + row[i - stride]);
}

void UnfilterUp(std::uint8_t* row, const std::uint8_t* previous, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) row[i] = static_cast<std::uint8_t>(row[i] + previous[i]);
}

// Without a row above, the byte above counts as 0.
void UnfilterAverageFirst(std::uint8_t* row, std::size_t size, std::size_t stride) {
  for (std::size_t i = stride; i < size; ++i) {
    row[i] = static_cast<std::uint8_t>(row[i] + (row[i - stride] >> 1));
  }
}

void UnfilterAverage(std::uint8_t* row, const std::uint8_t* previous, std::size_t size,
                     std::size_t stride) {
  // A row can be shorter than stride, hence the minimum.
  const std::size_t head = std::min(stride, size);
  for (std::size_t i = 0; i < head; ++i)
    row[i] = static_cast<std::uint8_t>(row[i] + (previous[i] >> 1));
  for (std::size_t i = stride; i < size; ++i) {
    // The sum is taken as int, so its carry survives the halving: 255 and 255 average to 255.
    row[i] = static_cast<std::uint8_t>(row[i] + ((row[i - stride] + previous[i]) >> 1));
  }
}

void UnfilterPaeth(std::uint8_t* row, const std::uint8_t* previous, std::size_t size,
                   std::size_t stride) {
  const std::size_t head = std::min(stride, size);
  // With left and upper left both 0, the Paeth predictor comes out as the byte above.
  for (std::size_t i = 0; i < head; ++i) row[i] = static_cast<std::uint8_t>(row[i] + previous[i]);
  for (std::size_t i = stride; i < size; ++i) {
    row[i] = static_cast<std::uint8_t>(
        row[i] + PaethPredictor(row[i - stride], previous[i], previous[i - stride]));
  }
}

}  // namespace

void UnfilterRow(std::uint8_t filter, std::uint8_t* row, const std::uint8_t* previous,
                 std::size_t size, std::size_t stride) {
  switch (filter) {
    case kNone:
      return;
    case kSub:
      return UnfilterSub(row, size, stride);
    case kUp:
      if (previous != nullptr) UnfilterUp(row, previous, size);
      return;
    case kAverage:
      if (previous == nullptr) return UnfilterAverageFirst(row, size, stride);
      return UnfilterAverage(row, previous, size, stride);
    case kPaeth:
      // With the row above all 0 the predictor is always the byte to the left.
      if (previous == nullptr) return UnfilterSub(row, size, stride);
      return UnfilterPaeth(row, previous, size, stride);
    default:
      throw PngUnsupportedError("invalid filter type " + std::to_string(filter));
  }
}

}  // namespace tarvelin
