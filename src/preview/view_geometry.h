// SPDX-License-Identifier: MIT
#pragma once

namespace tarvelin {

// The preview view and the frame of a body image, in view pixels.
inline constexpr int kViewWidth = 452;
inline constexpr int kViewHeight = 294;
inline constexpr int kBodyWidth = 260;
inline constexpr int kBodyHeight = 237;

// A rectangle; right and bottom are exclusive.
struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  bool operator==(const TRect&) const = default;
};

}  // namespace tarvelin
