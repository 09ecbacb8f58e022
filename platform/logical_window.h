// A coordinate system of a program's own, stretched over the whole screen.
#pragma once

#include "platform/arithmetic.h"
#include "platform/geometry.h"

struct LogicalPoint {
  float x;
  float y;
};

struct LogicalWindow {
  LogicalPoint top_left;
  LogicalPoint bottom_right;

  Point ToPixel(LogicalPoint point, const Area& screen) const {
    const auto map = [](double value, double first, double last, int last_pixel) {
      return RoundToEven((value - first) / (last - first) * last_pixel);
    };
    return {map(point.x, top_left.x, bottom_right.x, screen.right),
            map(point.y, top_left.y, bottom_right.y, screen.bottom)};
  }
};
