// Points and rectangles. x grows to the right and y downward.
#pragma once

#include <algorithm>

struct Point {
  int x = 0;
  int y = 0;
};

// All four edges belong to the area.
struct Area {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  constexpr int width() const { return right - left + 1; }
  constexpr int height() const { return bottom - top + 1; }

  constexpr bool Contains(int x, int y) const {
    return x >= left && x <= right && y >= top && y <= bottom;
  }

  constexpr Area MovedBy(int x, int y) const { return {left + x, top + y, right + x, bottom + y}; }

  // Where the two do not meet, the edges of the result cross and it holds no point.
  constexpr Area ClippedTo(const Area& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }
};
